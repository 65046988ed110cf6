/*
 * Turns a transform in local space between two sets of angles.
 */
#include "Gearbox/Tweens/RotationTween.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Gearbox::Tweens {

void RotationTween::ResetValue(bool straight) {
    Target().SetLocalEulerAngles(straight ? _config.startRotation : _config.endRotation);
}

engine::tween::Tween RotationTween::Build(bool straight) {
    // The angles are passed on unconverted, so a goal of 720 degrees is not reduced to 0 before
    // the rotate mode applies.
    return engine::tween::LocalRotate(Target(), straight ? _config.endRotation : _config.startRotation,
                                      Duration(), _config.rotateMode);
}

} // namespace Gearbox::Tweens
