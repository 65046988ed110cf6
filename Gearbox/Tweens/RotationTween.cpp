#include "Gearbox/Tweens/RotationTween.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Gearbox::Tweens {

void RotationTween::ResetValue(bool straight) {
    Target().SetLocalEulerAngles(straight ? _startRotation : _endRotation);
}

engine::tween::Tween RotationTween::Build(bool straight) {
    return engine::tween::LocalRotate(Target(), straight ? _endRotation : _startRotation, _duration,
                                      _rotateMode);
}

} // namespace Gearbox::Tweens
