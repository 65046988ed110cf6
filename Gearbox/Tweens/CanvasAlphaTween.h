/*
 * Keeps the two alphas of a fade apart from the base settings, which have their own Config and
 * Configure.
 */
#pragma once
// Fades the canvas group of the target between two alphas.

#include "Gearbox/Tweens/AbstractTween.h"
#include "engine/ui/CanvasGroup.h"

namespace Gearbox::Tweens {

class CanvasAlphaTween : public AbstractTween {
public:
    struct Config {
        float startAlpha = 0.0f;
        float endAlpha = 0.0f;
    };
    using AbstractTween::Configure;
    void Configure(const Config& config) { _config = config; }
    // Hides the base getter; the timing settings are read through AbstractTween::GetConfig.
    const Config& GetConfig() const { return _config; }

    // Replaces one end and leaves the other; the group itself changes at the next reset or run.
    void SetValue(float value, bool isStart) { (isStart ? _config.startAlpha : _config.endAlpha) = value; }
    void ResetValue(bool straight = true) override;

protected:
    engine::tween::Tween Build(bool straight) override;

private:
    engine::ui::CanvasGroup* GetGroup();

    Config _config;
    engine::Ref<engine::ui::CanvasGroup> _group;
};

} // namespace Gearbox::Tweens
