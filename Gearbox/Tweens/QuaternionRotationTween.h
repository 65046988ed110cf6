#pragma once
// Turns the target towards the rotation of a goal's Euler angles (degrees), by the shortest way.

#include "Gearbox/Tweens/RangeTween.h"
#include "engine/core/Math.h"

namespace Gearbox::Tweens {

struct QuaternionRotationTweenConfig {
    bool useLocalSpace = true;
    engine::Vec3 startRotation{0, 0, 0};
    engine::Vec3 endRotation{0, 0, 0};
};

class QuaternionRotationTween : public RangeTween<QuaternionRotationTweenConfig, engine::Vec3,
                                                  &QuaternionRotationTweenConfig::startRotation,
                                                  &QuaternionRotationTweenConfig::endRotation> {
public:
    /// Always sets the local angles, whatever the space of the tween.
    void ResetValue(bool straight = true) override;

protected:
    engine::tween::Tween Build(bool straight) override;
};

} // namespace Gearbox::Tweens
