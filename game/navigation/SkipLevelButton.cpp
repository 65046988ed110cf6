/*
 * Completes the level before LoadGame, so loading follows the recorded win.
 */
#include "game/navigation/SkipLevelButton.h"

#include "game/catalogues/LevelsContainer.h"
#include "game/save/GameSaver.h"

void SkipLevelButton::Go(LevelsContainer& container) {
    GameSaver::CompleteLevel();
    container.LoadGame();
}
