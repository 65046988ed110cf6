#pragma once
// A button that loads the active scene again (by its build index).

#include "Gearbox/UserInterfaceManager/AbstractButton.h"

class ReloadSceneButton : public Gearbox::UserInterfaceManager::AbstractButton {
protected:
    void OnButtonClick() override;
};
