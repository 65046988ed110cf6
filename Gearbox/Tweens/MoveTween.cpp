#include "Gearbox/Tweens/MoveTween.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Gearbox::Tweens {

void MoveTween::ResetValue(bool straight) {
    const engine::Vec3 p = straight ? _startPosition : _endPosition;
    if (_useLocalSpace)
        Target().SetLocalPosition(p);
    else
        Target().SetPosition(p);
}

engine::tween::Tween MoveTween::Build(bool straight) {
    const engine::Vec3 goal = straight ? _endPosition : _startPosition;
    return _useLocalSpace ? engine::tween::LocalMove(Target(), goal, _duration)
                          : engine::tween::Move(Target(), goal, _duration);
}

} // namespace Gearbox::Tweens
