#pragma once
// Sets the global time scale while it is enabled (0 by default: the game pauses, for instance behind a
// window) and puts back the value it found when it is disabled.

#include "engine/core/Component.h"

namespace Gearbox::Utilities {

class TimeScaleEnabler : public engine::Component {
public:
    void SetEnableTimeScale(float timeScale) { _enableTimeScale = timeScale; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _enableTimeScale = 0.0f;
    float _prevTimeScale = 1.0f;
};

} // namespace Gearbox::Utilities
