#pragma once
// Turns the target's local rotation between two sets of Euler angles (degrees) in a rotate mode.

#include "Gearbox/Tweens/AbstractTween.h"
#include "engine/core/Math.h"

namespace Gearbox::Tweens {

class RotationTween : public AbstractTween {
public:
    engine::tween::RotateMode _rotateMode = engine::tween::RotateMode::FastBeyond360;
    engine::Vec3 _startRotation{0, 0, 0};
    engine::Vec3 _endRotation{0, 0, 0};

    void SetValue(engine::Vec3 value, bool isStart) { (isStart ? _startRotation : _endRotation) = value; }
    void ResetValue(bool straight = true) override;

protected:
    engine::tween::Tween Build(bool straight) override;
};

} // namespace Gearbox::Tweens
