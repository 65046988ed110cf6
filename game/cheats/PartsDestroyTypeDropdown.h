#pragma once
// The cheats dropdown for how a broken bottle's pieces go away: the options in the order of
// RemoveDestructedPartsType (Disable, Alpha, Move), stored in SaveGame.RemovePartsType.

#include "game/cheats/SavedModeDropdown.h"

class PartsDestroyTypeDropdown : public SavedModeDropdown {
protected:
    int SavedOption() const override;
    void StoreOption(int option) override;
};
