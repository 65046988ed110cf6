#pragma once
// A button that loads the next level (the game scene, or the bonus scene when one is due).

#include "Gearbox/UserInterfaceManager/AbstractButton.h"

class LevelsContainer;

class NextLevelButton : public Gearbox::UserInterfaceManager::AbstractButton {
public:
    /// Set by the builder, else taken from the context.
    LevelsContainer* _levelsContainer = nullptr;

protected:
    void Inject(engine::Context& context) override;
    void OnButtonClick() override;
};
