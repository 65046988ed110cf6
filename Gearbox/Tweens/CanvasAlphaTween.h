#pragma once
// Fades the canvas group of the target between two alphas.

#include "Gearbox/Tweens/AlphaTweenConfig.h"
#include "Gearbox/Tweens/RangeTween.h"
#include "engine/ui/CanvasGroup.h"

namespace Gearbox::Tweens {

class CanvasAlphaTween
    : public RangeTween<AlphaTweenConfig, float, &AlphaTweenConfig::startAlpha, &AlphaTweenConfig::endAlpha> {
public:
    void ResetValue(bool straight = true) override;

protected:
    engine::tween::Tween Build(bool straight) override;

private:
    engine::ui::CanvasGroup* GetGroup();

    engine::Ref<engine::ui::CanvasGroup> _group;
};

} // namespace Gearbox::Tweens
