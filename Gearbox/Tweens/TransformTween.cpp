/*
 * Brings a transform to the pose of another with three tweens side by side. The move is returned
 * to the base class, which times it and reports its completion; the rotation and scale tweens are
 * kept here. The overrides below therefore repeat each control call for those two.
 */
#include "Gearbox/Tweens/TransformTween.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Gearbox::Tweens {

void TransformTween::ResetValue(bool straight) {
    engine::Transform* pose = (straight ? _config.start : _config.end).Get();
    // With no pose at this end the target stays as it is.
    if (!pose) return;
    if (_config.needMove) Target().SetPosition(pose->Position());
    if (_config.needRotate) Target().SetRotation(pose->Rotation());
    if (_config.needScale) Target().SetLocalScale(pose->LocalScale());
}

engine::tween::Tween TransformTween::Build(bool straight) {
    engine::Transform* pose = (straight ? _config.end : _config.start).Get();
    if (!pose) return {};
    _rotationTween = engine::tween::Rotate(Target(), pose->EulerAngles(), Duration(),
                                           engine::tween::RotateMode::FastBeyond360);
    // Execute times only the tween that Build returns, so these two get the same delay, easing and
    // loops here.
    ApplyTiming(_rotationTween);
    _scaleTween = engine::tween::Scale(Target(), pose->LocalScale(), Duration());
    ApplyTiming(_scaleTween);
    return engine::tween::Move(Target(), pose->Position(), Duration());
}

bool TransformTween::CanExecute() const {
    if (AbstractTween::GetConfig().canBeInterrupted) return true;
    // A run that may not be interrupted blocks a new one while any of the three is playing.
    return !(IsRunning(_currTween) || IsRunning(_rotationTween) || IsRunning(_scaleTween));
}

void TransformTween::OnCompleted() {
    // Cleared before the base call, which raises onComplete: a listener may start a new run and
    // fill both handles again.
    _rotationTween = {};
    _scaleTween = {};
    AbstractTween::OnCompleted();
}

void TransformTween::Stop() {
    AbstractTween::Stop();
    if (_rotationTween) _rotationTween.Rewind();
    if (_scaleTween) _scaleTween.Rewind();
}

// OnDestroy reaches this override, so all three tweens end with the component.
void TransformTween::Kill() {
    AbstractTween::Kill();
    if (_rotationTween) _rotationTween.Kill();
    if (_scaleTween) _scaleTween.Kill();
}

// The three are paused and resumed together, to keep them in step.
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
