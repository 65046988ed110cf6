/*
 * Carries a flip of the toggle into the setting through SetValue, and the setting back into the
 * toggle and its pictures through ShowSetting.
 */
#include "game/hud/SettingToggle.h"

void SettingToggle::OnEnable() {
    AbstractToggle::OnEnable();
    OnValueChanged(Value());
}

void SettingToggle::OnValueChanged(bool value) {
    SetValue(value);
}

void SettingToggle::UpdateView(bool value) {
    if (_config.back) _config.back->sprite = value ? _config.onBack : _config.offBack;
    if (_config.icon) _config.icon->sprite = value ? _config.onIcon : _config.offIcon;
}

// Reached from change events, so the toggle is set silently: a notifying set would write the
// setting again.
void SettingToggle::ShowSetting(bool value) {
    if (_toggle) _toggle->SetIsOnWithoutNotify(value);
    UpdateView(value);
}
