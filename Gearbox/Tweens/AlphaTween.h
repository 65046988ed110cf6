#pragma once
// Fades the interface graphic of the target between two alphas, keeping its colour.

#include "Gearbox/Tweens/AlphaTweenConfig.h"
#include "Gearbox/Tweens/RangeTween.h"
#include "engine/ui/Graphic.h"

namespace Gearbox::Tweens {

class AlphaTween
    : public RangeTween<AlphaTweenConfig, float, &AlphaTweenConfig::startAlpha, &AlphaTweenConfig::endAlpha> {
public:
    void ResetValue(bool straight = true) override;

protected:
    engine::tween::Tween Build(bool straight) override;

private:
    engine::ui::Graphic* GetGraphic();

    engine::Ref<engine::ui::Graphic> _graphic;
};

} // namespace Gearbox::Tweens
