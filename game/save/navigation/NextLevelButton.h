#pragma once
// A button that loads the next level (the game scene, or the bonus scene when one is due).

#include "Gearbox/UserInterfaceManager/AbstractButton.h"

class LevelsContainer;

class NextLevelButton : public Gearbox::UserInterfaceManager::AbstractButton {
public:
    struct Config {
        /// None takes the one bound in the context.
        LevelsContainer* levelsContainer = nullptr;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

protected:
    void Inject(engine::Context& context) override;
    void OnButtonClick() override;

private:
    Config _config;
    LevelsContainer* _levelsContainer = nullptr;
};
