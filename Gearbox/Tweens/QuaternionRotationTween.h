#pragma once
// Turns the target towards the rotation of a goal's Euler angles (degrees), by the shortest way.

#include "Gearbox/Tweens/AbstractTween.h"
#include "engine/core/Math.h"

namespace Gearbox::Tweens {

class QuaternionRotationTween : public AbstractTween {
public:
    bool _useLocalSpace = true;
    engine::Vec3 _startRotation{0, 0, 0};
    engine::Vec3 _endRotation{0, 0, 0};

    void SetValue(engine::Vec3 value, bool isStart) { (isStart ? _startRotation : _endRotation) = value; }
    /// Always sets the local angles, whatever the space of the tween.
    void ResetValue(bool straight = true) override;

protected:
    engine::tween::Tween Build(bool straight) override;
};

} // namespace Gearbox::Tweens
