#pragma once
// The state and timeline of one tween or sequence: settings, delay, loops, the play position, callbacks
// and the link to a target whose destruction kills it. Value tweens and sequences derive from it and only
// say how to capture their start and how to show a point of one loop. Handles (Tween, Sequence) share it.
//
// Layout: what a frame reads sits in the first cache line (the object is cache-line aligned), what only
// configuration, loop ends and callbacks need lives in a side block, so the per-frame update of a value
// tween touches two lines: this one and its own value data.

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
    TweenCore() : _cold(std::make_unique<Cold>()) {}
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Settings.
    float Duration() const { return _duration; }
    float Delay() const { return _cold->delay; }
    void SetDelay(float seconds) { _cold->delay = seconds; }
    /// -1: endless.
    int Loops() const { return _cold->loops; }
    void SetLoops(int loops, LoopType type) {
        _cold->loops = loops;
        _loopType = type;
        InvalidateFastPath();
    }
    LoopType GetLoopType() const { return _loopType; }
    void SetEase(Ease ease, float amplitude, float period) {
        _ease = ease;
        _amplitude = amplitude;
        _period = period;
    }
    Ease GetEase() const { return _ease; }
    bool Realtime() const { return _realtime; }
    void SetRealtime(bool realtime) { _realtime = realtime; }
    bool AutoKill() const { return _cold->autoKill; }
    void SetAutoKill(bool autoKill) { _cold->autoKill = autoKill; }
    const Object* Target() const { return _cold->target; }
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
    bool IsEndless() const { return _cold->loops < 0; }
    /// Seconds after the delay, over all loops played so far.
    double Position() const { return _position; }
    double DelayElapsed() const { return _cold->delayElapsed; }
    /// All loops (infinite for endless ones), without the delay.
    double FullDuration() const;
    int CompletedLoops() const;
    /// True once the tween's linked object is gone.
    bool LinkBroken() const { return _linkLife && !_linkLife->alive; }

    // Control (see Tween for the meaning).
    void Advance(double dt) {
        if (!AdvanceWithinLoop(dt)) AdvanceSlow(dt);
    }
    /// The common case of a frame: a playing top-level tween staying inside its current loop. False (and
    /// nothing done) when the frame needs the full path: delay, loop ends, completion, a broken link.
    /// Final tweeners override it with AdvanceWithinLoopWith and their own Render, so a frame costs one
    /// indirect call.
    virtual bool AdvanceWithinLoop(double dt) {
        return AdvanceWithinLoopWith(
            dt, [this](double t, int loop, int inc, bool fwd) { Render(t, loop, inc, fwd); });
    }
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
        render(loopTime, _fastLoop, _fastIncrements, !_fastBackward);
        if (_hasOnUpdate) [[unlikely]]
            InvokeUpdate();
        return true;
    }

    /// Only before the tween starts (constructors, sequences being filled).
    void SetDuration(float seconds) {
        _duration = seconds;
        _inverseDuration = seconds > 0.0f ? 1.0 / seconds : 0.0;
    }
    /// The eased fraction of a point of one loop.
    float EasedFraction(double loopTime) const {
        return EaseFraction(_duration > 0.0f ? static_cast<float>(loopTime * _inverseDuration) : 1.0f);
    }
    /// The eased value of a plain fraction of one loop.
    float EaseFraction(float f) const {
        if (_ease == Ease::Linear) return f < 0 ? 0 : (f > 1 ? 1 : f);
        return Easing::Evaluate(_ease, f, _amplitude, _period);
    }
    double InverseDuration() const { return _inverseDuration; }
    void RenderAt(double position);

private:
    friend class SequenceCore;

    struct Cold {
        float delay = 0.0f;
        int loops = 1;
        double delayElapsed = 0.0;
        bool autoKill = true;
        const Object* target = nullptr;
        std::shared_ptr<Object::Life> link;
        SequenceCore* sequence = nullptr;
        TweenCallbacks callbacks;
    };

    void AdvanceSlow(double dt);
    int LoopIndexAt(double position) const;
    void RenderLoop(int loopIndex, double loopTime) {
        if (loopTime > _duration) loopTime = _duration;
        if (loopTime < 0) loopTime = 0;
        const bool backward = _loopType == LoopType::Yoyo && (loopIndex % 2 == 1);
        if (backward) loopTime = _duration - loopTime;
        Render(loopTime, loopIndex, _loopType == LoopType::Incremental ? loopIndex : 0, !backward);
    }
    /// Moves the play position, firing the loop and completion callbacks on the way; false when a callback
    /// killed the tween.
    bool MoveTo(double position);
    void EnsureStarted();
    bool Invoke(std::function<void()> TweenCallbacks::*callback);
    void InvokeUpdate();
    void InvalidateFastPath() { _fastEnd = -1.0; }
    void OpenFastPath(double position, double full);

    // Within one loop a frame only moves the position: the loop's index, start, end, direction and
    // increments are kept. Everything AdvanceWithinLoop reads but _linkLife sits in the first cache line.
    double _position = 0.0;
    double _fastEnd = -1.0; // below any position while the window is closed
    double _fastLoopStart = 0.0;
    double _inverseDuration = 0.0;
    float _duration = 0.0f; // one loop, seconds
    float _amplitude = Easing::kDefault;
    float _period = Easing::kDefault;
    int _fastLoop = 0;
    int _fastIncrements = 0;
    Ease _ease = Ease::OutQuad;
    LoopType _loopType = LoopType::Restart;
    bool _fastBackward : 1 = false;
    bool _active : 1 = true;
    bool _playing : 1 = true;
    bool _started : 1 = false;
    bool _complete : 1 = false;
    bool _inSequence : 1 = false;
    bool _hasOnUpdate : 1 = false;
    bool _realtime : 1 = false;
    const Object::Life* _linkLife = nullptr;
    std::unique_ptr<Cold> _cold;
};

} // namespace engine::tween
