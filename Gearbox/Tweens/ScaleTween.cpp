#include "Gearbox/Tweens/ScaleTween.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Gearbox::Tweens {

void ScaleTween::ResetValue(bool straight) {
    Target().SetLocalScale(straight ? _startScale : _endScale);
}

engine::tween::Tween ScaleTween::Build(bool straight) {
    return engine::tween::Scale(Target(), straight ? _endScale : _startScale, _duration);
}

} // namespace Gearbox::Tweens
