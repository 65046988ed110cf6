#pragma once
// The cheats dropdown for how run balls move: option 0 rolls, option 1 bounces (SaveGame.BallsCanBounce).

#include "game/cheats/SavedModeDropdown.h"

class BallsMoveTypeDropdown : public SavedModeDropdown {
protected:
    int SavedOption() const override;
    void StoreOption(int option) override;
};
