/*
 * Passes a press, already checked by the base, to LoadGame.
 */
#include "game/navigation/NextLevelButton.h"

#include "game/catalogues/LevelsContainer.h"

void NextLevelButton::Go(LevelsContainer& container) {
    container.LoadGame();
}
