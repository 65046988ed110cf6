/*
 * Declares the scale tween as a RangeTween over two vectors, which supplies the config handling
 * and the choice of end by direction.
 */
#pragma once
// Scales the target (local scale) between two sizes.

#include "Gearbox/Tweens/RangeTween.h"
#include "engine/core/Math.h"

namespace Gearbox::Tweens {

struct ScaleTweenConfig {
    // Zero is a real size here: an end left at its default scales the target to nothing.
    engine::Vec3 startScale{0, 0, 0};
    engine::Vec3 endScale{0, 0, 0};
};

class ScaleTween : public RangeTween<ScaleTweenConfig, engine::Vec3, &ScaleTweenConfig::startScale,
                                     &ScaleTweenConfig::endScale> {
public:
    void ResetValue(bool straight = true) override;

protected:
    engine::tween::Tween Build(bool straight) override;
};

} // namespace Gearbox::Tweens
