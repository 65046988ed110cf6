#pragma once
// Plays one sound place when the toggle on its object turns on and another when it turns off, through the
// project's SoundsManager. Placed after the component that acts on the toggle, so that the sound switch
// itself is heard when it turns sounds on (and, by its nature, not when it turns them off).

#include "Gearbox/UserInterfaceManager/AbstractToggle.h"
#include "engine/core/Ref.h"
#include "game/services/sounds/SoundPlace.h"

class SoundsManager;

class ToggleSound : public Gearbox::UserInterfaceManager::AbstractToggle {
public:
    struct Config {
        SoundPlace on = SoundPlace::ToggleOn;
        SoundPlace off = SoundPlace::ToggleOff;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    void Inject(engine::Context& context) override;

protected:
    void OnValueChanged(bool value) override;

private:
    Config _config;
    engine::Ref<SoundsManager> _soundsManager;
};
