#pragma once
// Sets the global time scale each time it is enabled, without restoring it afterwards.

#include "engine/core/Component.h"

namespace Gearbox::Utilities {

class TimeScaleSetter : public engine::Component {
public:
    struct Config {
        float timeScale = 1.0f;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

protected:
    void OnEnable() override;

private:
    Config _config;
};

} // namespace Gearbox::Utilities
