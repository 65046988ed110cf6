#pragma once
// The sound effects switch: stands for SoundsManager's saved SoundsOn (the project's manager, from the
// context) and follows its onSoundsChanged.

#include "engine/core/Ref.h"
#include "game/hud/SettingToggle.h"

class SoundsManager;

class SoundToggle : public SettingToggle {
public:
    bool Value() const override;
    void SetValue(bool value) override;

protected:
    void Inject(engine::Context& context) override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnSoundsChanged();

    engine::Ref<SoundsManager> _manager;
};
