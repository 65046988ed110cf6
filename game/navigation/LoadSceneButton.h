/*
 * The scene reference is read from the config at each click, so a Configure call made later
 * changes where the next click leads.
 */
#pragma once
// A button that loads a given scene when clicked.

#include "Gearbox/UserInterfaceManager/AbstractButton.h"
#include "game/save/SceneReference.h"

class LoadSceneButton : public Gearbox::UserInterfaceManager::AbstractButton {
public:
    struct Config {
        SceneReference scene{};
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

protected:
    void OnButtonClick() override { _config.scene.Load(); }

private:
    Config _config;
};
