#pragma once
// Beside a DestructibleObject: its maximum health, instead of the bottle catalogue's for its level.

#include "engine/core/Component.h"

class HealthOverrider : public engine::Component {
public:
    struct Config {
        float health = 1;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }
    float Health() const { return _config.health; }

private:
    Config _config;
};
