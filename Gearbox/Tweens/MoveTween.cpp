/*
 * Moves a transform between two points, with one flag choosing the space for both the reset and
 * the tween.
 */
#include "Gearbox/Tweens/MoveTween.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Gearbox::Tweens {

void MoveTween::ResetValue(bool straight) {
    const engine::Vec3 p = straight ? _config.startPosition : _config.endPosition;
    if (_config.useLocalSpace)
        Target().SetLocalPosition(p);
    else
        Target().SetPosition(p);
}

engine::tween::Tween MoveTween::Build(bool straight) {
    const engine::Vec3 goal = straight ? _config.endPosition : _config.startPosition;
    // Must use the same space as ResetValue, or the move would start from a point measured
    // differently.
    return _config.useLocalSpace ? engine::tween::LocalMove(Target(), goal, Duration())
                                 : engine::tween::Move(Target(), goal, Duration());
}

} // namespace Gearbox::Tweens
