#pragma once
// The state and timeline of one tween or sequence: settings, delay, loops, the play position, callbacks
// and the link to a target whose destruction kills it. Value tweens and sequences derive from it and only
// say how to capture their start and how to show a point of one loop. Handles (Tween, Sequence) share it.
//
// Layout: what only configuration, loop ends and callbacks need comes first; what a frame reads is the
// last part of the object and starts on a cache line of its own, and a derived tweener's own per-frame
// data (the start, the change and the setter of a float tween) follows in the same line. A frame of a
// float tween therefore reads one cache line, and the tween phase advances runs of tweens of one final
// class through the function RunFunction() gives, without a virtual call per tween.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace engine::tween {

class SequenceCore;

struct TweenCallbacks {
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    std::function<void()> onComplete;
    std::function<void()> onKill;
};

class alignas(64) TweenCore {
public:
    /// One tween of the tween phase's walk, with the function that advances the run of consecutive
    /// entries sharing that function (tweens of one final class): the walk makes one indirect call per run
    /// and the run's loop calls the final class's code directly.
    struct WalkEntry;
    using WalkRun = std::size_t (*)(const WalkEntry* entries, std::size_t count, double scaled, double real,
                                    bool& anyGone);
    struct WalkEntry {
        TweenCore* tween;
        WalkRun run;
    };

    TweenCore() = default;
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Settings.
    float Duration() const { return _duration; }
    float Delay() const { return _cold.delay; }
    void SetDelay(float seconds) { _cold.delay = seconds; }
    /// -1: endless.
    int Loops() const { return _cold.loops; }
    void SetLoops(int loops, LoopType type) {
        _cold.loops = loops;
        _cold.loopType = type;
        InvalidateFastPath();
    }
    LoopType GetLoopType() const { return _cold.loopType; }
    void SetEase(Ease ease, float amplitude, float period) {
        _ease = ease;
        _cold.amplitude = amplitude;
        _cold.period = period;
    }
    Ease GetEase() const { return _ease; }
    bool Realtime() const { return _realtime; }
    void SetRealtime(bool realtime) { _realtime = realtime; }
    bool AutoKill() const { return _cold.autoKill; }
    void SetAutoKill(bool autoKill) { _cold.autoKill = autoKill; }
    const Object* Target() const { return _cold.target; }
    /// The target KillTarget finds the tween by; it also becomes the link.
    void SetTarget(const Object* target);
    /// The object whose destruction kills the tween.
    void SetLink(const Object* owner);
    void SetCallback(std::function<void()> TweenCallbacks::*which, std::function<void()> callback);

    // State.
    bool IsActive() const { return _active; }
    bool IsPlaying() const { return _active && _playing && !_complete; }
    bool IsComplete() const { return _complete; }
    bool IsStarted() const { return _started; }
    bool InSequence() const { return _inSequence; }
    bool IsEndless() const { return _cold.loops < 0; }
    /// Seconds after the delay, over all loops played so far.
    double Position() const { return _position; }
    double DelayElapsed() const { return _cold.delayElapsed; }
    /// All loops (infinite for endless ones), without the delay.
    double FullDuration() const;
    int CompletedLoops() const;
    /// True once the tween's linked object is gone.
    bool LinkBroken() const { return _linkLife && !_linkLife->alive; }

    /// How the tween phase advances runs of this tween's final class. Final tweeners return
    /// RunOf<Final>, which renders without virtual calls; the default renders through Render.
    virtual WalkRun RunFunction() const { return &RunByRender; }
    /// The start of the per-frame data (cache-line aligned).
    const void* HotData() const { return &_position; }

    // Control (see Tween for the meaning).
    void Play();
    void Pause();
    void Rewind(bool includeDelay);
    void Restart(bool includeDelay);
    void Complete();
    void Kill(bool complete);
    void Goto(double position, bool andPlay);

protected:
    /// Reads the start value; called once, when the tween first starts after its delay.
    virtual void Startup() = 0;
    /// Shows the point `loopTime` (0..duration, already mirrored for the backward half of a yoyo) of loop
    /// `loopIndex`; `increments` is the number of completed loops an Incremental tween adds.
    virtual void Render(double loopTime, int loopIndex, int increments, bool forward) = 0;
    /// A Restart or Incremental loop boundary was crossed going forwards (sequences rewind their children).
    virtual void OnLoopRestart() {}
    /// Rendering went back to the very start (sequences reset their children).
    virtual void OnRewound() {}
    /// Shows the start for Rewind, without callbacks.
    virtual void RenderRewound() { RenderAt(0.0); }
    /// The tween is being killed (sequences kill their children).
    virtual void OnKilled() {}

    template <class RenderFn>
    bool AdvanceWithinLoopWith(double dt, RenderFn&& render) {
        // The window is only open while the tween is active, playing, started, not complete and not in a
        // sequence, so one comparison covers all of those.
        const double next = _position + dt;
        if (!(next < _fastEnd) || (_linkLife && !_linkLife->alive)) return false;
        _position = next;
        double loopTime = next - _fastLoopStart;
        if (loopTime > _duration) loopTime = _duration; // the window's end rounded up
        if (loopTime < 0) loopTime = 0;                 // a negative frame time
        if (_fastBackward) loopTime = static_cast<double>(_duration) - loopTime;
        render(loopTime, _fastIncrements, !_fastBackward);
        if (_hasOnUpdate) [[unlikely]]
            InvokeUpdate();
        return true;
    }

    /// Only before the tween starts (constructors, sequences being filled).
    void SetDuration(float seconds) { _duration = seconds; }
    /// The eased fraction of a point of one loop.
    float EasedFraction(double loopTime) const {
        return EaseFraction(_duration > 0.0f ? static_cast<float>(loopTime / _duration) : 1.0f);
    }
    /// The eased value of a plain fraction of one loop. The shape parameters are read only by the curves
    /// that have them, so a frame of the others stays in the per-frame data.
    float EaseFraction(float f) const {
        if (_ease == Ease::Linear) return f < 0 ? 0 : (f > 1 ? 1 : f);
        if (Easing::HasParameters(_ease)) [[unlikely]]
            return Easing::Evaluate(_ease, f, _cold.amplitude, _cold.period);
        return Easing::Evaluate(_ease, f);
    }
    void RenderAt(double position);

    /// RunFunction() of a final tweener, whose `RenderWithinLoop(loopTime, increments)` shows one point of
    /// the current loop. Advances entries from the first while they share its run function and returns
    /// how many it advanced; `anyGone` is set when one of them left the walk.
    template <class Final>
    static std::size_t RunOf(const WalkEntry* entries, std::size_t count, double scaled, double real,
                             bool& anyGone) {
        constexpr std::size_t kPrefetchAhead = 8;
        const WalkRun run = entries[0].run;
        std::size_t i = 0;
        for (; i < count && entries[i].run == run; ++i) {
            // Tweens are separate allocations: fetch ahead so the walk is not one cache miss per tween.
            if (i + kPrefetchAhead < count) __builtin_prefetch(entries[i + kPrefetchAhead].tween->HotData());
            TweenCore& core = *entries[i].tween;
            Final& t = static_cast<Final&>(core);
            const double dt = core._realtime ? real : scaled;
            if (core.AdvanceWithinLoopWith(
                    dt, [&t](double lt, int inc, bool) { t.RenderWithinLoop(lt, inc); })) [[likely]] {
                if (!core._active) [[unlikely]]
                    anyGone = true; // the setter or an update callback killed it
            } else if (!core.AdvanceSlow(dt)) {
                anyGone = true;
            }
        }
        return i;
    }

private:
    friend class SequenceCore;

    struct Cold {
        float delay = 0.0f;
        int loops = 1;
        LoopType loopType = LoopType::Restart;
        float amplitude = Easing::kDefault;
        float period = Easing::kDefault;
        int fastLoop = 0;
        double delayElapsed = 0.0;
        bool autoKill = true;
        const Object* target = nullptr;
        std::shared_ptr<Object::Life> link;
        SequenceCore* sequence = nullptr;
        TweenCallbacks callbacks;
    };

    static std::size_t RunByRender(const WalkEntry* entries, std::size_t count, double scaled, double real,
                                   bool& anyGone);
    /// One frame of a top-level tween through Render: `scaled` or `real` seconds by its time setting.
    /// False once it is no longer a live top-level tween (killed, or put in a sequence).
    bool AdvanceByRender(double scaled, double real) {
        const double dt = _realtime ? real : scaled;
        const bool within = AdvanceWithinLoopWith(
            dt, [this](double t, int inc, bool fwd) { Render(t, _cold.fastLoop, inc, fwd); });
        return within ? _active : AdvanceSlow(dt);
    }
    /// The full path of a frame, after the window of the current loop declined it; false once the tween
    /// is no longer a live top-level tween.
    bool AdvanceSlow(double dt);
    int LoopIndexAt(double position) const;
    void RenderLoop(int loopIndex, double loopTime) {
        if (loopTime > _duration) loopTime = _duration;
        if (loopTime < 0) loopTime = 0;
        const bool backward = _cold.loopType == LoopType::Yoyo && (loopIndex % 2 == 1);
        if (backward) loopTime = _duration - loopTime;
        Render(loopTime, loopIndex, _cold.loopType == LoopType::Incremental ? loopIndex : 0, !backward);
    }
    /// Moves the play position, firing the loop and completion callbacks on the way; false when a callback
    /// killed the tween.
    bool MoveTo(double position);
    void EnsureStarted();
    bool Invoke(std::function<void()> TweenCallbacks::*callback);
    void InvokeUpdate();
    void InvalidateFastPath() { _fastEnd = -1.0; }
    void OpenFastPath(double position, double full);

    Cold _cold;

    // The per-frame data, on a cache line of its own. Within one loop a frame only moves the position: the
    // loop's start, end, direction and increments are kept. The members end after 42 bytes; a derived
    // tweener's first members fill the rest of the line (the layout reuses the tail of a polymorphic base).
    alignas(64) double _position = 0.0;
    double _fastEnd = -1.0; // below any position while the window is closed
    double _fastLoopStart = 0.0;
    const Object::Life* _linkLife = nullptr;
    float _duration = 0.0f; // one loop, seconds
    int _fastIncrements = 0;
    Ease _ease = Ease::OutQuad;
    bool _fastBackward : 1 = false;
    bool _active : 1 = true;
    bool _playing : 1 = true;
    bool _started : 1 = false;
    bool _complete : 1 = false;
    bool _inSequence : 1 = false;
    bool _hasOnUpdate : 1 = false;
    bool _realtime : 1 = false;
};

} // namespace engine::tween
