/*
 * Passes a press, already checked by the base, to LoadMenu.
 */
#include "game/navigation/GoToMenuButton.h"

#include "game/catalogues/LevelsContainer.h"

void GoToMenuButton::Go(LevelsContainer& container) {
    container.LoadMenu();
}
