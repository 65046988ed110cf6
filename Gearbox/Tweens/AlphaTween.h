#pragma once
// Fades the interface graphic of the target between two alphas, keeping its colour.

#include "Gearbox/Tweens/FadeTween.h"
#include "engine/ui/Graphic.h"

namespace Gearbox::Tweens {

class AlphaTween : public FadeTween<engine::ui::Graphic> {
public:
    void ResetValue(bool straight = true) override;

protected:
    engine::tween::Tween Build(bool straight) override;
};

} // namespace Gearbox::Tweens
