#pragma once
// A button that plays the interface click (SoundPlace::UIClick) through the project's SoundsManager.

#include "Gearbox/UserInterfaceManager/AbstractButton.h"
#include "engine/core/Ref.h"

class SoundsManager;

class UIClickButton : public Gearbox::UserInterfaceManager::AbstractButton {
public:
    void Inject(engine::Context& context) override;

protected:
    void OnButtonClick() override;

private:
    engine::Ref<SoundsManager> _soundsManager;
    bool _reportedMissing = false;
};
