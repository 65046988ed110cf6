#pragma once
// A button that counts the current level as won (reported and saved like a win) and loads the next one.

#include "Gearbox/UserInterfaceManager/AbstractButton.h"

class LevelsContainer;

class SkipLevelButton : public Gearbox::UserInterfaceManager::AbstractButton {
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
