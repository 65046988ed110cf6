#pragma once
// The haptics switch: stands for the process-wide HapticsManager.HapticsOn and follows its
// onHapticsChanged, so every live haptics switch shows a change made by any of them.

#include "game/hud/SettingToggle.h"

class HapticToggle : public SettingToggle {
public:
    bool Value() const override;
    void SetValue(bool value) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnHapticsChanged();
};
