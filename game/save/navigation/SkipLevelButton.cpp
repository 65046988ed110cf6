/*
 * Finds its levels container at injection, then on a click completes the level and loads the next.
 */
#include "game/save/navigation/SkipLevelButton.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Context.h"
#include "game/catalogues/LevelsContainer.h"
#include "game/save/GameSaver.h"

void SkipLevelButton::Inject(engine::Context& context) {
    _levelsContainer =
        _config.levelsContainer ? _config.levelsContainer : context.TryResolve<LevelsContainer>();
}

void SkipLevelButton::OnButtonClick() {
    if (!_levelsContainer) {
        engine::Log::Error("SkipLevelButton on '" + GetObject().Name() +
                           "': no LevelsContainer configured or bound in the scene; the press is ignored");
        return;
    }
    // Completed first, so that the load sees the advanced counters; the check above keeps a level
    // from being counted when there is no container to load with.
    GameSaver::CompleteLevel();
    _levelsContainer->LoadGame();
}
