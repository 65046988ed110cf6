/*
 * Scales a transform: ResetValue sets the size at one end and Build aims for the other, swapped
 * when running backwards.
 */
#include "Gearbox/Tweens/ScaleTween.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Gearbox::Tweens {

void ScaleTween::ResetValue(bool straight) {
    Target().SetLocalScale(straight ? _config.startScale : _config.endScale);
}

engine::tween::Tween ScaleTween::Build(bool straight) {
    return engine::tween::Scale(Target(), straight ? _config.endScale : _config.startScale, Duration());
}

} // namespace Gearbox::Tweens
