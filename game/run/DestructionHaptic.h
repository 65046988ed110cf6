#pragma once
// Asks for its haptic when its breakable object breaks (nothing when the player switched haptics off).

#include "engine/services/IHaptics.h"
#include "game/run/AbstractDestructionHandler.h"

class DestructionHaptic : public AbstractDestructionHandler {
public:
    struct Config {
        engine::HapticPattern type = engine::HapticPattern::MediumImpact;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

protected:
    void OnDestructed() override;

private:
    Config _config;
};
