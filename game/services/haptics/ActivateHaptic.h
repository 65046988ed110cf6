#pragma once
// Plays haptic feedback when a configured event (a button's click, an animation event) calls it: its own
// pattern, a given one, or the device's plain vibration. Nothing in the game's code calls it.

#include "engine/core/Component.h"
#include "engine/services/IHaptics.h"

class ActivateHaptic : public engine::Component {
public:
    struct Config {
        engine::HapticPattern hapticType = engine::HapticPattern::LightImpact;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    /// The configured pattern, under the haptics switch.
    void Activate();
    /// `type`, under the haptics switch.
    void Activate(engine::HapticPattern type);
    /// The device's plain vibration, whatever the switch says: what makes a build declare the vibration
    /// permission it needs.
    void MainfestPermissionHolder();

private:
    Config _config;
};
