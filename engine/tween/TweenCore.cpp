/*
 * Moves a tween along one position, in seconds over all loops after the delay, and turns it into a
 * loop index and a time within that loop for rendering. A frame step checks the link, uses up the
 * delay, starts the tween once and ends in MoveTo, which handles loop ends and completion. MoveTo
 * can also cache the current loop for quick steps; Pause, Rewind, Kill and Goto drop that cache.
 * Callbacks may kill the tween, so _active is checked again after them.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::tween {

namespace {
// Frame times summed in floats land a hair short of round durations; this much counts as arrived.
constexpr double kArrived = 1e-6;
// A frame longer than this many loops skips the callbacks of the loops in between.
constexpr int kMaxLoopCallbacksPerStep = 64;
} // namespace

void TweenCore::SetTarget(const Object* target) {
    _cold.target = target;
    SetLink(target);
}

void TweenCore::SetLink(const Object* owner) {
    // _linkLife is a plain pointer into the token that _cold.link holds, so the two must change
    // together.
    _cold.link = owner ? owner->LifeToken() : nullptr;
    _linkLife = _cold.link.get();
}

void TweenCore::SetCallback(std::function<void()> TweenCallbacks::*which, std::function<void()> callback) {
    _cold.callbacks.*which = std::move(callback);
    // Mirrors whether an update callback exists and is refreshed whichever slot was set.
    _hasOnUpdate = static_cast<bool>(_cold.callbacks.onUpdate);
}

// Advances the leading entries that share this run function and returns how many it took, so the
// caller can go on from there. anyGone is set but never cleared here.
std::size_t TweenCore::RunByRender(const WalkEntry* entries, std::size_t count, double scaled, double real,
                                   bool& anyGone) {
    std::size_t i = 0;
    for (; i < count && entries[i].run == &RunByRender; ++i)
        if (!entries[i].tween->AdvanceByRender(scaled, real)) anyGone = true;
    return i;
}

void TweenCore::InvokeUpdate() {
    Invoke(&TweenCallbacks::onUpdate);
}

void TweenCore::OpenFastPath(double position, double full) {
    // Sequences drive their children themselves; the tween phase must never move one on its own.
    if (_inSequence) return;
    const int loop = LoopIndexAt(position);
    _cold.fastLoop = loop;
    _fastLoopStart = static_cast<double>(loop) * _duration;
    _fastBackward = _cold.loopType == LoopType::Yoyo && (loop % 2 == 1);
    _fastIncrements = _cold.loopType == LoopType::Incremental ? loop : 0;
    // Stops just short of the full length so that completion goes through MoveTo. With 3 loops of
    // 2 seconds, loop 1 ends at 4 and loop 2 at 5.999999.
    _fastEnd = std::min(_fastLoopStart + _duration, full - kArrived);
}

double TweenCore::FullDuration() const {
    const int loops = _cold.loops;
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(_duration) * static_cast<double>(loops < 1 ? 1 : loops);
}

// The index is clamped to the last loop: position 6 with 3 loops of 2 seconds gives 3, which
// becomes 2, so the final position renders as the end of the last loop. Comparing as double before
// the cast avoids integer overflow.
int TweenCore::LoopIndexAt(double position) const {
    const int loops = _cold.loops;
    const int last = loops < 0 ? std::numeric_limits<int>::max() : (loops < 1 ? 0 : loops - 1);
    if (_duration <= 0.0f) return loops < 0 ? 0 : last;
    const double k = std::floor(position / _duration);
    if (k >= static_cast<double>(last)) return last;
    return k < 0 ? 0 : static_cast<int>(k);
}

int TweenCore::CompletedLoops() const {
    const int loops = _cold.loops;
    if (_complete) return loops < 1 ? 1 : loops;
    if (_duration <= 0.0f) return 0;
    return static_cast<int>(std::floor(_position / _duration));
}

void TweenCore::RenderAt(double position) {
    const int k = LoopIndexAt(position);
    RenderLoop(k, _duration > 0.0f ? position - static_cast<double>(k) * _duration : _duration);
}

// Returns whether the tween is still active afterwards; callers that go on using its state must
// stop on false.
bool TweenCore::Invoke(std::function<void()> TweenCallbacks::*callback) {
    if (_cold.callbacks.*callback) {
        auto copy = _cold.callbacks.*callback; // the callback may replace itself
        copy();
    }
    return _active;
}

void TweenCore::EnsureStarted() {
    if (_started) return;
    // Set before Startup and the callback, so a start callback that calls Goto or Complete does
    // not start the tween twice.
    _started = true;
    Startup();
    Invoke(&TweenCallbacks::onStart);
}

// Moves to a position and fires what lies on the way. Positions within the tolerance of the full
// length, or beyond it, snap to the end; negative ones become 0.
bool TweenCore::MoveTo(double position) {
    InvalidateFastPath();
    const double full = FullDuration();
    bool finishes = false;
    if (position >= full - kArrived) {
        position = full;
        finishes = true;
    }
    if (position < 0) position = 0;

    if (position < _position) {
        // Going back (sequences playing a yoyo, Goto): no loop callbacks.
        _complete = false;
        _position = position;
        RenderAt(position);
        if (position <= 0) OnRewound();
        return _active;
    }

    const int from = LoopIndexAt(_position);
    const int to = LoopIndexAt(position);
    if (to > from && _duration > 0.0f) {
        // A jump from loop 0 to loop 100 begins at loop 36 and so fires 64 loop callbacks.
        const int first = to - from > kMaxLoopCallbacksPerStep ? to - kMaxLoopCallbacksPerStep : from;
        for (int k = first; k < to; ++k) {
            // The end of loop k, then into the next one.
            const double end = static_cast<double>(k + 1) * _duration;
            // The end value is written first, so the step callback sees the loop finished.
            RenderLoop(k, _duration);
            if (!Invoke(&TweenCallbacks::onStepComplete)) return false;
            _position = end;
            // A yoyo goes on from where the loop ended, so it must not be rewound.
            if (_cold.loopType != LoopType::Yoyo) OnLoopRestart();
            if (!_active) return false;
        }
    }
    _position = position;
    RenderAt(position);
    // Opened before the update callback, so that a pause or kill in it can close the path again.
    if (!finishes && _duration > 0.0f && _active && _playing) OpenFastPath(position, full);
    if (!Invoke(&TweenCallbacks::onUpdate)) return false;
    // The last loop is not covered by the loop above, so its step callback fires here. The
    // _complete test keeps a tween resting at its end from completing twice.
    if (finishes && !_complete) {
        _complete = true;
        if (!Invoke(&TweenCallbacks::onStepComplete)) return false;
        if (!Invoke(&TweenCallbacks::onComplete)) return false;
        // Children of a sequence stay alive, because its next loop may rewind and replay them.
        if (_cold.autoKill && !_inSequence) Kill(false);
    }
    return _active;
}

// Returns false once the tween is killed or belongs to a sequence; a paused or completed one still
// returns true.
bool TweenCore::AdvanceSlow(double dt) {
    if (!_active || _inSequence) return false;
    if (!_playing || _complete) return true;
    if (LinkBroken()) {
        Kill(false);
        return false;
    }
    if (_cold.delayElapsed < _cold.delay) {
        _cold.delayElapsed += dt;
        if (_cold.delayElapsed < _cold.delay) return true;
        // Time beyond the delay is not lost: with a delay of 0.5, 0.48 elapsed and a step of 0.05,
        // the tween moves by 0.03.
        dt = _cold.delayElapsed - _cold.delay;
        _cold.delayElapsed = _cold.delay;
    }
    EnsureStarted();
    // The start callback may have paused or killed the tween.
    if (_active && _playing) MoveTo(_position + dt);
    return _active && !_inSequence;
}

void TweenCore::Play() {
    if (_active) _playing = true;
}

void TweenCore::Pause() {
    if (!_active) return;
    _playing = false;
    InvalidateFastPath();
}

void TweenCore::Rewind(bool includeDelay) {
    if (!_active) return;
    InvalidateFastPath();
    _playing = false;
    _complete = false;
    if (includeDelay) _cold.delayElapsed = 0.0;
    // An unstarted tween has written nothing to restore, and a broken link means its object must
    // not be written to. The tween stays started, so a replay does not read the start value again.
    if (_started && !LinkBroken()) {
        _position = 0.0;
        RenderRewound();
        OnRewound();
    }
    _position = 0.0;
}

void TweenCore::Restart(bool includeDelay) {
    if (!_active) return;
    Rewind(includeDelay);
    _playing = true;
}

void TweenCore::Complete() {
    if (!_active || _complete || IsEndless() || LinkBroken()) return;
    // Skips what is left of the delay. The move to the end still passes through the loop
    // callbacks.
    _cold.delayElapsed = _cold.delay;
    EnsureStarted();
    if (!_active) return;
    MoveTo(FullDuration());
}

void TweenCore::Kill(bool complete) {
    if (!_active) return;
    InvalidateFastPath();
    if (complete) {
        Complete();
        // Completing may already have killed the tween through auto-kill, and onKill must not run
        // twice.
        if (!_active) return;
    }
    // Cleared before the hooks run, so a Kill from inside them returns at once.
    _active = false;
    _playing = false;
    OnKilled();
    Invoke(&TweenCallbacks::onKill);
}

void TweenCore::Goto(double position, bool andPlay) {
    if (!_active || LinkBroken()) return;
    InvalidateFastPath();
    _cold.delayElapsed = _cold.delay;
    EnsureStarted();
    if (!_active) return;
    // Going back renders directly and fires no loop or update callbacks; going forward through
    // MoveTo fires them and may complete the tween.
    if (position < _position) {
        _complete = false;
        _position = position < 0 ? 0 : position;
        RenderAt(_position);
        if (_position <= 0) OnRewound();
    } else {
        MoveTo(position);
    }
    if (_active && andPlay)
        _playing = true;
    else
        Pause();
}

} // namespace engine::tween
