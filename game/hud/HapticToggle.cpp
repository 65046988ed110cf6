/*
 * Ties the switch to HapticsManager: reads and writes go straight to it, and its change event,
 * followed from creation to destruction and not just while enabled, redraws the switch.
 */
#include "game/hud/HapticToggle.h"

#include "game/services/haptics/HapticsManager.h"

void HapticToggle::OnCreate() {
    SettingToggle::OnCreate();
    HapticsManager::onHapticsChanged.Subscribe(this, &HapticToggle::OnHapticsChanged);
}

void HapticToggle::OnDestroy() {
    HapticsManager::onHapticsChanged.Unsubscribe(this, &HapticToggle::OnHapticsChanged);
}

bool HapticToggle::Value() const {
    return HapticsManager::HapticsOn();
}

void HapticToggle::SetValue(bool value) {
    HapticsManager::SetHapticsOn(value);
}

void HapticToggle::OnHapticsChanged() {
    ShowSetting(Value());
}
