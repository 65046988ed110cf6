#pragma once
// Turns the target's local rotation between two sets of Euler angles (degrees) in a rotate mode.

#include "Gearbox/Tweens/RangeTween.h"
#include "engine/core/Math.h"

namespace Gearbox::Tweens {

struct RotationTweenConfig {
    engine::tween::RotateMode rotateMode = engine::tween::RotateMode::FastBeyond360;
    engine::Vec3 startRotation{0, 0, 0};
    engine::Vec3 endRotation{0, 0, 0};
};

class RotationTween
    : public RangeTween<RotationTweenConfig, engine::Vec3, &RotationTweenConfig::startRotation,
                        &RotationTweenConfig::endRotation> {
public:
    void ResetValue(bool straight = true) override;

protected:
    engine::tween::Tween Build(bool straight) override;
};

} // namespace Gearbox::Tweens
