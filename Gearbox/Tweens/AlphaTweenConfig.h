#pragma once
// The two alphas a fade runs between, for the graphic and the canvas-group fades alike.

namespace Gearbox::Tweens {

struct AlphaTweenConfig {
    float startAlpha = 0.0f;
    float endAlpha = 0.0f;
};

} // namespace Gearbox::Tweens
