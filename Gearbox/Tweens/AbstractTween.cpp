/*
 * Drives a tween through its life. Execute rewinds the old one, resets the value, raises onStart,
 * lets the subclass build the new tween, then adds timing and a completion callback. Stop, Kill,
 * Pause and Continue act on the handle kept in _currTween, and OnCompleted empties it.
 */
#include "Gearbox/Tweens/AbstractTween.h"

#include "engine/assets/AssetReader.h"
#include "engine/core/Transform.h"

namespace Gearbox::Tweens {

void AbstractTween::Config::Read(engine::AssetReader& r) {
    r.Field("ignoreTimeScale", ignoreTimeScale);
    r.Field("duration", duration);
    r.Field("delay", delay);
    r.Field("easeType", easeType);
    r.Field("canBeInterrupted", canBeInterrupted);
    r.Field("executeOnEnable", executeOnEnable);
    r.Field("overrideValueOnCreate", overrideValueOnCreate);
    r.Field("overrideValueOnExecute", overrideValueOnExecute);
    r.Field("loopType", loopType);
    r.Field("loopCount", loopCount);
}

engine::Transform& AbstractTween::Target() const {
    return _config.target ? *_config.target : GetTransform();
}

void AbstractTween::OnCreate() {
    if (_config.overrideValueOnCreate) ResetValue(true);
}

void AbstractTween::OnEnable() {
    if (_config.executeOnEnable) Execute(true);
}

void AbstractTween::OnDestroy() {
    Kill();
}

bool AbstractTween::CanExecute() const {
    // Only a playing tween can refuse a new run, and only when canBeInterrupted is off; a paused
    // one does not block.
    return !(IsRunning(_currTween) && !_config.canBeInterrupted);
}

engine::tween::Tween& AbstractTween::ApplyTiming(engine::tween::Tween& t) const {
    return t.SetEase(_config.easeType)
        .SetLoops(_config.loopCount, _config.loopType)
        .SetUpdate(_config.ignoreTimeScale)
        .SetDelay(_config.delay);
}

void AbstractTween::Execute(bool straight) {
    if (!CanExecute()) return;
    Stop();
    _isCompleted = false;
    // Must follow Stop, whose rewind would otherwise overwrite the value set here.
    if (_config.overrideValueOnExecute) ResetValue(straight);
    onStart.Invoke();
    engine::tween::Tween t = Build(straight);
    if (t) {
        ApplyTiming(t);
        // The callback holds a Ref and tests it, so it does nothing once the component is gone.
        engine::Ref<AbstractTween> self(this);
        t.OnComplete([self] {
            if (self) self->OnCompleted();
        });
    }
    _currTween = t;
}

void AbstractTween::OnCompleted() {
    // Emptied before the event is raised, so a listener that calls Execute again keeps its new
    // tween.
    _currTween = {};
    _isCompleted = true;
    onComplete.Invoke();
}

void AbstractTween::Stop() {
    if (_currTween) _currTween.Rewind();
}

void AbstractTween::Kill() {
    if (_currTween) _currTween.Kill();
}

void AbstractTween::Pause() {
    if (_currTween) _currTween.Pause();
}

void AbstractTween::Continue() {
    if (_currTween) _currTween.Play();
}

} // namespace Gearbox::Tweens
