#pragma once
// The reactive streams gameplay subscribes to: every frame, every fixed step and one-shot timers.
//
// Each stream belongs to the component passed first (usually `*this`) and is disposed — its callable
// released, never called again — when that component is destroyed, whether alone or with its object. This
// is the same as AddTo(owner): a disabled component or an inactive object keeps its streams running; only
// destruction ends them (dispose the returned handle to stop earlier). A stream created for an owner that
// is already destroyed is disposed at once and never called.
//
// The *Unowned forms belong to nobody: only for process-wide code that outlives every scene (services,
// tools); the caller must dispose them itself.

#include <functional>

#include "engine/rx/Disposable.h"

namespace engine {
class Component;
}

namespace engine::rx {

/// Called every frame in the routine phase, after Update.
Disposable EveryUpdate(Component& owner, std::function<void()> onNext);
/// Called every fixed step, after FixedUpdate.
Disposable EveryFixedUpdate(Component& owner, std::function<void()> onNext);
/// Called once after `seconds` of scaled game time.
Disposable Timer(Component& owner, float seconds, std::function<void()> onNext);
/// Called once after `seconds` of real time, untouched by the time scale.
Disposable TimerRealtime(Component& owner, float seconds, std::function<void()> onNext);

Disposable EveryUpdateUnowned(std::function<void()> onNext);
Disposable EveryFixedUpdateUnowned(std::function<void()> onNext);
Disposable TimerUnowned(float seconds, std::function<void()> onNext);
Disposable TimerRealtimeUnowned(float seconds, std::function<void()> onNext);

} // namespace engine::rx
