#pragma once
// Scales the target (local scale) between two sizes.

#include "Gearbox/Tweens/AbstractTween.h"
#include "engine/core/Math.h"

namespace Gearbox::Tweens {

class ScaleTween : public AbstractTween {
public:
    engine::Vec3 _startScale{0, 0, 0};
    engine::Vec3 _endScale{0, 0, 0};

    void SetValue(engine::Vec3 value, bool isStart) { (isStart ? _startScale : _endScale) = value; }
    void ResetValue(bool straight = true) override;

protected:
    engine::tween::Tween Build(bool straight) override;
};

} // namespace Gearbox::Tweens
