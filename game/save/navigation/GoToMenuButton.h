#pragma once
// A button that loads the menu scene.

#include "Gearbox/UserInterfaceManager/AbstractButton.h"

class LevelsContainer;

class GoToMenuButton : public Gearbox::UserInterfaceManager::AbstractButton {
public:
    struct Config {
        /// None takes the one bound in the context.
        LevelsContainer* container = nullptr;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

protected:
    void Inject(engine::Context& context) override;
    void OnButtonClick() override;

private:
    Config _config;
    LevelsContainer* _container = nullptr;
};
