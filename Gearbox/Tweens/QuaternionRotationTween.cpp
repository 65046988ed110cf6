/*
 * Turns a transform towards a quaternion goal, after ResetValue has set the angles of the opposite
 * end.
 */
#include "Gearbox/Tweens/QuaternionRotationTween.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Gearbox::Tweens {

void QuaternionRotationTween::ResetValue(bool straight) {
    Target().SetLocalEulerAngles(straight ? _config.startRotation : _config.endRotation);
}

engine::tween::Tween QuaternionRotationTween::Build(bool straight) {
    // As a quaternion, 270 degrees about one axis is the same rotation as -90, so from 0 the turn
    // is 90 degrees.
    const engine::Quat goal = engine::math::Euler(straight ? _config.endRotation : _config.startRotation);
    return _config.useLocalSpace ? engine::tween::LocalRotateQuaternion(Target(), goal, Duration())
                                 : engine::tween::RotateQuaternion(Target(), goal, Duration());
}

} // namespace Gearbox::Tweens
