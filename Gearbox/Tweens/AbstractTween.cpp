#include "Gearbox/Tweens/AbstractTween.h"

#include "engine/core/Transform.h"

namespace Gearbox::Tweens {

engine::Transform& AbstractTween::Target() const {
    return _target ? *_target : GetTransform();
}

void AbstractTween::OnCreate() {
    if (_overrideValueOnCreate) ResetValue(true);
}

void AbstractTween::OnEnable() {
    if (_executeOnEnable) Execute(true);
}

void AbstractTween::OnDestroy() {
    Kill();
}

bool AbstractTween::CanExecute() const {
    return !(IsRunning(_currTween) && !_canBeInterrupted);
}

engine::tween::Tween& AbstractTween::Configure(engine::tween::Tween& t) const {
    return t.SetEase(_easeType).SetLoops(_loopCount, _loopType).SetUpdate(_ignoreTimeScale).SetDelay(_delay);
}

void AbstractTween::Execute(bool straight) {
    if (!CanExecute()) return;
    Stop();
    _isCompleted = false;
    if (_overrideValueOnExecute) ResetValue(straight);
    onStart.Invoke();
    engine::tween::Tween t = Build(straight);
    if (t) {
        Configure(t);
        engine::Ref<AbstractTween> self(this);
        t.OnComplete([self] {
            if (self) self->OnCompleted();
        });
    }
    _currTween = t;
}

void AbstractTween::OnCompleted() {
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
