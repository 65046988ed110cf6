#pragma once
// Moves the target's interface rectangle between two anchored positions.

#include "Gearbox/Tweens/RangeTween.h"
#include "engine/core/Math.h"

namespace Gearbox::Tweens {

struct MoveAnchoredTweenConfig {
    engine::Vec2 startPosition{0, 0};
    engine::Vec2 endPosition{0, 0};
};

class MoveAnchoredTween
    : public RangeTween<MoveAnchoredTweenConfig, engine::Vec2, &MoveAnchoredTweenConfig::startPosition,
                        &MoveAnchoredTweenConfig::endPosition> {
public:
    void ResetValue(bool straight = true) override;

protected:
    engine::tween::Tween Build(bool straight) override;
};

} // namespace Gearbox::Tweens
