#pragma once
// A button that loads the menu scene.

#include "Gearbox/UserInterfaceManager/AbstractButton.h"

class LevelsContainer;

class GoToMenuButton : public Gearbox::UserInterfaceManager::AbstractButton {
public:
    /// Set by the builder, else taken from the context.
    LevelsContainer* _container = nullptr;

protected:
    void Inject(engine::Context& context) override;
    void OnButtonClick() override;
};
