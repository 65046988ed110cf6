#pragma once
// Fades the canvas group of the target between two alphas.

#include "Gearbox/Tweens/AbstractTween.h"
#include "engine/ui/CanvasGroup.h"

namespace Gearbox::Tweens {

class CanvasAlphaTween : public AbstractTween {
public:
    float _startAlpha = 0.0f;
    float _endAlpha = 0.0f;

    void SetValue(float value, bool isStart) { (isStart ? _startAlpha : _endAlpha) = value; }
    void ResetValue(bool straight = true) override;

protected:
    engine::tween::Tween Build(bool straight) override;

private:
    engine::ui::CanvasGroup* GetGroup();
    engine::Ref<engine::ui::CanvasGroup> _group;
};

} // namespace Gearbox::Tweens
