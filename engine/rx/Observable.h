#pragma once
// The reactive streams gameplay subscribes to: every frame, every fixed step and one-shot timers.
// Each returns a Disposable; dispose it (or AddTo a component) to stop.

#include <functional>

#include "engine/rx/Disposable.h"

namespace engine::rx {

/// Called every frame in the routine phase, after Update.
Disposable EveryUpdate(std::function<void()> onNext);
/// Called every fixed step, after FixedUpdate.
Disposable EveryFixedUpdate(std::function<void()> onNext);
/// Called once after `seconds` of scaled game time (or of real time with realtime = true).
Disposable Timer(float seconds, std::function<void()> onNext, bool realtime = false);

} // namespace engine::rx
