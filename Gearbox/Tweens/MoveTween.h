#pragma once
// Moves the target between two positions, local or world.

#include "Gearbox/Tweens/RangeTween.h"
#include "engine/core/Math.h"

namespace Gearbox::Tweens {

struct MoveTweenConfig {
    bool useLocalSpace = true;
    engine::Vec3 startPosition{0, 0, 0};
    engine::Vec3 endPosition{0, 0, 0};
};

class MoveTween : public RangeTween<MoveTweenConfig, engine::Vec3, &MoveTweenConfig::startPosition,
                                    &MoveTweenConfig::endPosition> {
public:
    engine::Vec3 StartPosition() const { return GetConfig().startPosition; }
    engine::Vec3 EndPosition() const { return GetConfig().endPosition; }
    void ResetValue(bool straight = true) override;

protected:
    engine::tween::Tween Build(bool straight) override;
};

} // namespace Gearbox::Tweens
