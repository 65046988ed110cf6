/*
 * Snaps or turns the target's local Euler angles. Build passes the goal and the rotate mode,
 * leaving the starting angles to ResetValue.
 */
#include "Gearbox/Tweens/RotationTween.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Gearbox::Tweens {

void RotationTween::ResetValue(bool straight) {
    Target().SetLocalEulerAngles(From(straight));
}

engine::tween::Tween RotationTween::Build(bool straight) {
    return engine::tween::LocalRotate(Target(), To(straight), Duration(), Settings().rotateMode);
}

} // namespace Gearbox::Tweens
