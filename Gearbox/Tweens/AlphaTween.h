#pragma once
// Fades the interface graphic of the target between two alphas, keeping its colour.

#include "Gearbox/Tweens/AbstractTween.h"
#include "engine/ui/Graphic.h"

namespace Gearbox::Tweens {

class AlphaTween : public AbstractTween {
public:
    float _startAlpha = 0.0f;
    float _endAlpha = 0.0f;

    void SetValue(float value, bool isStart) { (isStart ? _startAlpha : _endAlpha) = value; }
    void ResetValue(bool straight = true) override;

protected:
    engine::tween::Tween Build(bool straight) override;

private:
    engine::ui::Graphic* GetGraphic();
    engine::Ref<engine::ui::Graphic> _graphic;
};

} // namespace Gearbox::Tweens
