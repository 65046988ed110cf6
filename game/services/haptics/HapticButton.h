#pragma once
// A button that gives the selection pattern when clicked (under the haptics switch).

#include "Gearbox/UserInterfaceManager/AbstractButton.h"

class HapticButton : public Gearbox::UserInterfaceManager::AbstractButton {
protected:
    void OnButtonClick() override;
};
