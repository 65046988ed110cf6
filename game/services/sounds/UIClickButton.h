#pragma once
// A button that plays its sound place (the interface click unless told otherwise) through the project's
// SoundsManager; it sits beside whatever component acts on the same click.

#include "Gearbox/UserInterfaceManager/AbstractButton.h"
#include "engine/core/Ref.h"
#include "game/services/sounds/SoundPlace.h"

class SoundsManager;

class UIClickButton : public Gearbox::UserInterfaceManager::AbstractButton {
public:
    struct Config {
        SoundPlace place = SoundPlace::UIClick;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    void Inject(engine::Context& context) override;

protected:
    void OnButtonClick() override;

private:
    Config _config;
    engine::Ref<SoundsManager> _soundsManager;
    bool _reportedMissing = false;
};
