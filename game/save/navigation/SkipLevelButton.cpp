#include "game/save/navigation/SkipLevelButton.h"

#include "engine/di/Context.h"
#include "game/catalogues/LevelsContainer.h"
#include "game/save/GameSaver.h"

void SkipLevelButton::Inject(engine::Context& context) {
    if (!_levelsContainer) _levelsContainer = context.TryResolve<LevelsContainer>();
}

void SkipLevelButton::OnButtonClick() {
    GameSaver::CompleteLevel();
    _levelsContainer->LoadGame();
}
