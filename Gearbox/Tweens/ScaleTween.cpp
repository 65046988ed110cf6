/*
 * Snaps or tweens the local scale: with straight false, ResetValue applies endScale and Build
 * heads for startScale.
 */
#include "Gearbox/Tweens/ScaleTween.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Gearbox::Tweens {

void ScaleTween::ResetValue(bool straight) {
    Target().SetLocalScale(From(straight));
}

engine::tween::Tween ScaleTween::Build(bool straight) {
    return engine::tween::Scale(Target(), To(straight), Duration());
}

} // namespace Gearbox::Tweens
