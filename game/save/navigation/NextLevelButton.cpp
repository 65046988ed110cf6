#include "game/save/navigation/NextLevelButton.h"

#include "engine/di/Context.h"
#include "game/catalogues/LevelsContainer.h"

void NextLevelButton::Inject(engine::Context& context) {
    if (!_levelsContainer) _levelsContainer = context.TryResolve<LevelsContainer>();
}

void NextLevelButton::OnButtonClick() {
    _levelsContainer->LoadGame();
}
