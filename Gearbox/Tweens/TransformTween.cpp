#include "Gearbox/Tweens/TransformTween.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Gearbox::Tweens {

void TransformTween::ResetValue(bool straight) {
    engine::Transform* pose = (straight ? _start : _end).Get();
    if (!pose) return;
    if (_needMove) Target().SetPosition(pose->Position());
    if (_needRotate) Target().SetRotation(pose->Rotation());
    if (_needScale) Target().SetLocalScale(pose->LocalScale());
}

engine::tween::Tween TransformTween::Build(bool straight) {
    engine::Transform* pose = (straight ? _end : _start).Get();
    if (!pose) return {};
    _rotationTween = engine::tween::Rotate(Target(), pose->EulerAngles(), _duration,
                                           engine::tween::RotateMode::FastBeyond360);
    Configure(_rotationTween);
    _scaleTween = engine::tween::Scale(Target(), pose->LocalScale(), _duration);
    Configure(_scaleTween);
    return engine::tween::Move(Target(), pose->Position(), _duration);
}

bool TransformTween::CanExecute() const {
    if (_canBeInterrupted) return true;
    return !(IsRunning(_currTween) || IsRunning(_rotationTween) || IsRunning(_scaleTween));
}

void TransformTween::OnCompleted() {
    _rotationTween = {};
    _scaleTween = {};
    AbstractTween::OnCompleted();
}

void TransformTween::Stop() {
    AbstractTween::Stop();
    if (_rotationTween) _rotationTween.Rewind();
    if (_scaleTween) _scaleTween.Rewind();
}

void TransformTween::Kill() {
    AbstractTween::Kill();
    if (_rotationTween) _rotationTween.Kill();
    if (_scaleTween) _scaleTween.Kill();
}

void TransformTween::Pause() {
    AbstractTween::Pause();
    if (_rotationTween) _rotationTween.Pause();
    if (_scaleTween) _scaleTween.Pause();
}

void TransformTween::Continue() {
    AbstractTween::Continue();
    if (_rotationTween) _rotationTween.Play();
    if (_scaleTween) _scaleTween.Play();
}

} // namespace Gearbox::Tweens
