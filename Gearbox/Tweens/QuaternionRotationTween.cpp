/*
 * Turns the target to a goal rotation in local or world space. Build hands over only the goal, so
 * the configured start value reaches the target through ResetValue alone.
 */
#include "Gearbox/Tweens/QuaternionRotationTween.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Gearbox::Tweens {

void QuaternionRotationTween::ResetValue(bool straight) {
    Target().SetLocalEulerAngles(From(straight));
}

engine::tween::Tween QuaternionRotationTween::Build(bool straight) {
    // Backwards, To(false) yields startRotation, so one path serves both directions.
    const engine::Quat goal = engine::math::Euler(To(straight));
    return Settings().useLocalSpace ? engine::tween::LocalRotateQuaternion(Target(), goal, Duration())
                                    : engine::tween::RotateQuaternion(Target(), goal, Duration());
}

} // namespace Gearbox::Tweens
