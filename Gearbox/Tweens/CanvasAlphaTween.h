#pragma once
// Fades the canvas group of the target between two alphas.

#include "Gearbox/Tweens/FadeTween.h"
#include "engine/ui/CanvasGroup.h"

namespace Gearbox::Tweens {

class CanvasAlphaTween : public FadeTween<engine::ui::CanvasGroup> {
public:
    void ResetValue(bool straight = true) override;

protected:
    engine::tween::Tween Build(bool straight) override;
};

} // namespace Gearbox::Tweens
