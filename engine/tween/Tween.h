#pragma once
// A handle to a running tween (or sequence): configure it fluently right after creating it, control it
// later. Copies refer to the same tween; a handle keeps answering after its tween was killed (it is then
// not active and not playing) and an empty handle ignores every call.
//
//   engine::tween::Move(transform, {0, 2, 0}, 0.5f).SetEase(Ease::OutBack).SetLoops(2, LoopType::Yoyo)
//       .OnComplete([] { ... });
//
// Defaults: ease OutQuad, one loop, no delay, game (scaled) time, killed when complete, killed (OnKill runs)
// when the object it was created for is destroyed.

#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace engine::tween {

class TweenCore;

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : _core(std::move(core)) {}

    /// Refers to a tween (which may since have been killed).
    explicit operator bool() const { return static_cast<bool>(_core); }
    bool operator==(const Tween& o) const { return _core == o._core; }

    // Settings, normally given before the tween starts.
    Tween& SetEase(Ease ease, float amplitudeOrOvershoot = Easing::kDefault, float period = Easing::kDefault);
    /// `loops` -1 plays for ever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetDelay(float seconds);
    /// True: advance on real time (Time::unscaledDeltaTime), untouched by the time scale.
    Tween& SetUpdate(bool ignoreTimeScale);
    /// The object KillTarget finds this tween by; the tween is also killed when that object is destroyed.
    Tween& SetTarget(const Object& target);
    /// Also killed when `owner` is destroyed (without making it the target). A tween dies with every object
    /// it was created for, targeted at or linked to: a later link adds one, it never releases the first.
    Tween& SetLink(const Object& owner);
    /// False keeps a completed tween alive so it can be rewound or restarted.
    Tween& SetAutoKill(bool autoKill);
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    /// After every loop, the last one included.
    Tween& OnStepComplete(std::function<void()> callback);
    /// After the last loop (never for endless loops).
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    // Control.
    void Play();
    void Pause();
    void TogglePause();
    /// Back to the start value (if it had started), paused at the beginning, the delay to run again.
    void Rewind(bool includeDelay = true);
    void Restart(bool includeDelay = true);
    /// Jumps to the end of the last loop, firing completion (does nothing for endless loops).
    void Complete();
    /// Discards the tween; the value stays where it is. With `complete` it first jumps to the end.
    void Kill(bool complete = false);
    /// Jumps to `position` seconds (after the delay, over all loops).
    void Goto(float position, bool andPlay = false);

    // Queries.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    /// One loop, or all loops (infinite for endless ones).
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    float Delay() const;
    int Loops() const;
    int CompletedLoops() const;

    TweenCore* Core() const { return _core.get(); }
    const std::shared_ptr<TweenCore>& SharedCore() const { return _core; }

protected:
    std::shared_ptr<TweenCore> _core;
};

} // namespace engine::tween
