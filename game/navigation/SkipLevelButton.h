#pragma once
// A button that counts the current level as won (reported and saved like a win) and loads the next one.

#include "game/navigation/LevelsContainerButton.h"

class SkipLevelButton : public LevelsContainerButton {
protected:
    void Go(LevelsContainer& container) override;
};
