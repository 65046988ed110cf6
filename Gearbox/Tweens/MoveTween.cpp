#include "Gearbox/Tweens/MoveTween.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Gearbox::Tweens {

void MoveTween::ResetValue(bool straight) {
    if (Settings().useLocalSpace)
        Target().SetLocalPosition(From(straight));
    else
        Target().SetPosition(From(straight));
}

engine::tween::Tween MoveTween::Build(bool straight) {
    return Settings().useLocalSpace ? engine::tween::LocalMove(Target(), To(straight), Duration())
                                    : engine::tween::Move(Target(), To(straight), Duration());
}

} // namespace Gearbox::Tweens
