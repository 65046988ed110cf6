/*
 * Maps the saved bounce flag to option 1 or 0, and any non-zero option back to true.
 */
#include "game/cheats/BallsMoveTypeDropdown.h"

#include "game/save/GameSaver.h"

int BallsMoveTypeDropdown::SavedOption() const {
    return GameSaver::Save().BallsCanBounce ? 1 : 0;
}

void BallsMoveTypeDropdown::StoreOption(int option) {
    GameSaver::Save().BallsCanBounce = option != 0;
}
