#pragma once
// A button that counts the current level as won (reported and saved like a win) and loads the next one.

#include "Gearbox/UserInterfaceManager/AbstractButton.h"

class LevelsContainer;

class SkipLevelButton : public Gearbox::UserInterfaceManager::AbstractButton {
public:
    /// Set by the builder, else taken from the context.
    LevelsContainer* _levelsContainer = nullptr;

protected:
    void Inject(engine::Context& context) override;
    void OnButtonClick() override;
};
