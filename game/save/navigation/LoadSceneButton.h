#pragma once
// A button that loads a given scene when clicked.

#include "Gearbox/UserInterfaceManager/AbstractButton.h"
#include "game/save/SceneReference.h"

class LoadSceneButton : public Gearbox::UserInterfaceManager::AbstractButton {
public:
    SceneReference _scene;

protected:
    void OnButtonClick() override { _scene.Load(); }
};
