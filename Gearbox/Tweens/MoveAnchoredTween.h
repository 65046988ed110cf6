#pragma once
// Moves the target's interface rectangle between two anchored positions.

#include "Gearbox/Tweens/AbstractTween.h"
#include "engine/core/Math.h"

namespace Gearbox::Tweens {

class MoveAnchoredTween : public AbstractTween {
public:
    engine::Vec2 _startPosition{0, 0};
    engine::Vec2 _endPosition{0, 0};

    void SetValue(engine::Vec2 value, bool isStart) { (isStart ? _startPosition : _endPosition) = value; }
    void ResetValue(bool straight = true) override;

protected:
    engine::tween::Tween Build(bool straight) override;
};

} // namespace Gearbox::Tweens
