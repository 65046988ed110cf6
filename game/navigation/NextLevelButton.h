#pragma once
// A button that loads the next level (the game scene, or the bonus scene when one is due).

#include "game/navigation/LevelsContainerButton.h"

class NextLevelButton : public LevelsContainerButton {
protected:
    void Go(LevelsContainer& container) override;
};
