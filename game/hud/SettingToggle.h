#pragma once
// Base of the settings switches: a toggle standing for one saved on/off setting (Value), showing an on or an
// off background and icon. Flipping it writes the setting; the subclasses listen to the setting's change
// event and put the switch in step with it, so a change made elsewhere shows on every live switch.

#include <string>

#include "Gearbox/UserInterfaceManager/AbstractToggle.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class SettingToggle : public Gearbox::UserInterfaceManager::AbstractToggle {
public:
    struct Config {
        /// The background picture and the atlas sprites it shows on and off.
        engine::Ref<engine::ui::Image> back;
        std::string onBack;
        std::string offBack;
        /// The icon picture and its sprites on and off.
        engine::Ref<engine::ui::Image> icon;
        std::string onIcon;
        std::string offIcon;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    /// The setting the switch stands for.
    virtual bool Value() const = 0;
    virtual void SetValue(bool value) = 0;

protected:
    /// Writes the current setting back, which raises its change event and so refreshes the switch.
    void OnEnable() override;
    void OnValueChanged(bool value) override;
    void UpdateView(bool value);
    /// The toggle's state set to the setting without notifying, and the pictures to match.
    void ShowSetting(bool value);

private:
    Config _config;
};
