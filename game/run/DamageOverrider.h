#pragma once
// Beside a DestructibleObject: the damage a ball takes from each hit, instead of the bottle catalogue's.

#include "engine/core/Component.h"

class DamageOverrider : public engine::Component {
public:
    struct Config {
        float damage = 1;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }
    float Damage() const { return _config.damage; }

private:
    Config _config;
};
