/*
 * Forwards calls to the shared TweenCore, which holds all the state. Settings clean up some of
 * their input and return the handle for chaining, control calls are dropped while a sequence
 * drives the tween, and queries on an empty handle return false or 0.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenLink.h"

namespace engine::tween {

Tween& Tween::SetEase(Ease ease, float amplitudeOrOvershoot, float period) {
    if (_core) {
        _core->SetEase(ease, amplitudeOrOvershoot, period);
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (_core) {
        // Any negative count becomes -1, the endless mark, and 0 becomes a single loop: -5 gives
        // -1.
        _core->SetLoops(loops < 0 ? -1 : (loops == 0 ? 1 : loops), type);
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // An infinite delay would never run out, so non-finite and negative values become 0.
    if (_core) _core->SetDelay(std::isfinite(seconds) && seconds > 0 ? seconds : 0.0f);
    return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    if (_core) _core->SetRealtime(ignoreTimeScale);
    return *this;
}

Tween& Tween::SetTarget(const Object& target) {
    if (_core) {
        // The core stores one link and this replaces it. Bind is called as well for each object
        // given, since a tween may depend on several.
        _core->SetTarget(&target);
        TweenLink::Bind(_core, target);
    }
    return *this;
}

Tween& Tween::SetLink(const Object& owner) {
    if (_core) {
        _core->SetLink(&owner);
        TweenLink::Bind(_core, owner);
    }
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (_core) _core->SetAutoKill(autoKill);
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    // The member pointer picks the slot to fill. A second call replaces the earlier callback, and
    // an empty function clears it.
    if (_core) _core->SetCallback(&TweenCallbacks::onStart, std::move(callback));
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (_core) _core->SetCallback(&TweenCallbacks::onUpdate, std::move(callback));
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (_core) _core->SetCallback(&TweenCallbacks::onStepComplete, std::move(callback));
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
    if (_core) _core->SetCallback(&TweenCallbacks::onComplete, std::move(callback));
    return *this;
}
Tween& Tween::OnKill(std::function<void()> callback) {
    if (_core) _core->SetCallback(&TweenCallbacks::onKill, std::move(callback));
    return *this;
}

void Tween::Play() {
    // The sequence sets the positions of its children itself, so a child moved or paused from here
    // would fall out of step with the timeline. The other control calls keep the same rule.
    if (_core && !_core->InSequence()) _core->Play();
}
void Tween::Pause() {
    if (_core && !_core->InSequence()) _core->Pause();
}
void Tween::TogglePause() {
    if (!_core || _core->InSequence()) return;
    if (_core->IsPlaying())
        _core->Pause();
    else
        _core->Play();
}
void Tween::Rewind(bool includeDelay) {
    if (_core && !_core->InSequence()) _core->Rewind(includeDelay);
}
void Tween::Restart(bool includeDelay) {
    if (_core && !_core->InSequence()) _core->Restart(includeDelay);
}
void Tween::Complete() {
    if (_core && !_core->InSequence()) _core->Complete();
}
void Tween::Kill(bool complete) {
    if (_core && !_core->InSequence()) _core->Kill(complete);
}
void Tween::Goto(float position, bool andPlay) {
    if (_core && !_core->InSequence()) _core->Goto(position, andPlay);
}

bool Tween::IsActive() const {
    // A non-null core is not enough, because the handle keeps a killed tween's core alive.
    return _core && _core->IsActive();
}
bool Tween::IsPlaying() const {
    return _core && _core->IsPlaying();
}
bool Tween::IsComplete() const {
    return _core && _core->IsComplete();
}
float Tween::Duration(bool includeLoops) const {
    if (!_core) return 0.0f;
    // Four loops of 0.5 seconds give 2 with loops included and 0.5 without.
    return includeLoops ? static_cast<float>(_core->FullDuration()) : _core->Duration();
}
float Tween::Elapsed(bool includeLoops) const {
    if (!_core) return 0.0f;
    const double p = _core->Position();
    const double d = _core->Duration();
    if (includeLoops || d <= 0.0) return static_cast<float>(p);
    // Takes off the whole loops: position 2.5 with a duration of 1 gives 0.5, and a position
    // exactly on a loop boundary gives 0. Zero durations return above, which avoids dividing by
    // zero.
    return static_cast<float>(p - std::floor(p / d) * d);
}
float Tween::Delay() const {
    return _core ? _core->Delay() : 0.0f;
}
int Tween::Loops() const {
    return _core ? _core->Loops() : 0;
}
int Tween::CompletedLoops() const {
    return _core ? _core->CompletedLoops() : 0;
}

} // namespace engine::tween
