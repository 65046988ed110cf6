#pragma once
// Base of the buttons that move on through the level flow: each press goes to the LevelsContainer given in
// the config or, without one, to the one bound in the scene's context. A scene that binds none turns a
// press into an error line naming the button, and nothing else happens.

#include "Gearbox/UserInterfaceManager/AbstractButton.h"

class LevelsContainer;

class LevelsContainerButton : public Gearbox::UserInterfaceManager::AbstractButton {
public:
    struct Config {
        /// None takes the one bound in the context.
        LevelsContainer* container = nullptr;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

protected:
    void Inject(engine::Context& context) override;
    void OnButtonClick() final;
    /// What the press does once a container is there.
    virtual void Go(LevelsContainer& container) = 0;

private:
    Config _config;
    LevelsContainer* _container = nullptr;
};
