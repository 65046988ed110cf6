#include "Gearbox/Tweens/QuaternionRotationTween.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Gearbox::Tweens {

void QuaternionRotationTween::ResetValue(bool straight) {
    Target().SetLocalEulerAngles(straight ? _startRotation : _endRotation);
}

engine::tween::Tween QuaternionRotationTween::Build(bool straight) {
    const engine::Quat goal = engine::math::Euler(straight ? _endRotation : _startRotation);
    return _useLocalSpace ? engine::tween::LocalRotateQuaternion(Target(), goal, _duration)
                          : engine::tween::RotateQuaternion(Target(), goal, _duration);
}

} // namespace Gearbox::Tweens
