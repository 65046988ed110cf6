#pragma once
// A button that loads the menu scene.

#include "game/navigation/LevelsContainerButton.h"

class GoToMenuButton : public LevelsContainerButton {
protected:
    void Go(LevelsContainer& container) override;
};
