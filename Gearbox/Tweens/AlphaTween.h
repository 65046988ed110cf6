/*
 * Adds a pair of alphas to the base settings, one for ResetValue to apply and the other for Build
 * to head for.
 */
#pragma once
// Fades the interface graphic of the target between two alphas, keeping its colour.

#include "Gearbox/Tweens/AbstractTween.h"
#include "engine/ui/Graphic.h"

namespace Gearbox::Tweens {

class AlphaTween : public AbstractTween {
public:
    struct Config {
        // With both alphas left at 0, a reset makes the graphic fully transparent.
        float startAlpha = 0.0f;
        float endAlpha = 0.0f;
    };
    using AbstractTween::Configure;
    // Sets the alphas only; duration, delay and loops go through the base overload kept above.
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    void SetValue(float value, bool isStart) { (isStart ? _config.startAlpha : _config.endAlpha) = value; }
    void ResetValue(bool straight = true) override;

protected:
    engine::tween::Tween Build(bool straight) override;

private:
    engine::ui::Graphic* GetGraphic();

    Config _config;
    engine::Ref<engine::ui::Graphic> _graphic;
};

} // namespace Gearbox::Tweens
