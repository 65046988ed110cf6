#pragma once
// Sets the global time scale while it is enabled (0 by default: the game pauses, for instance behind a
// window) and puts back the value it found when it is disabled.

#include "engine/core/Component.h"

namespace Gearbox::Utilities {

class TimeScaleEnabler : public engine::Component {
public:
    struct Config {
        /// The time scale while this is enabled.
        float enableTimeScale = 0.0f;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Config _config;
    float _prevTimeScale = 1.0f;
};

} // namespace Gearbox::Utilities
