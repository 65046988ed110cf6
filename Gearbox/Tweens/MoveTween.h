#pragma once
// Moves the target between two positions, local or world.

#include "Gearbox/Tweens/AbstractTween.h"
#include "engine/core/Math.h"

namespace Gearbox::Tweens {

class MoveTween : public AbstractTween {
public:
    bool _useLocalSpace = true;
    engine::Vec3 _startPosition{0, 0, 0};
    engine::Vec3 _endPosition{0, 0, 0};

    engine::Vec3 StartPosition() const { return _startPosition; }
    engine::Vec3 EndPosition() const { return _endPosition; }
    void SetValue(engine::Vec3 value, bool isStart) { (isStart ? _startPosition : _endPosition) = value; }
    void ResetValue(bool straight = true) override;

protected:
    engine::tween::Tween Build(bool straight) override;
};

} // namespace Gearbox::Tweens
