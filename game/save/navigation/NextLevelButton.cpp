/*
 * Takes the configured levels container, or else the one bound in the context, and calls its
 * LoadGame on a click. It does not count the level as finished itself, unlike SkipLevelButton.
 */
#include "game/save/navigation/NextLevelButton.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Context.h"
#include "game/catalogues/LevelsContainer.h"

void NextLevelButton::Inject(engine::Context& context) {
    _levelsContainer =
        _config.levelsContainer ? _config.levelsContainer : context.TryResolve<LevelsContainer>();
}

void NextLevelButton::OnButtonClick() {
    if (!_levelsContainer) {
        engine::Log::Error("NextLevelButton on '" + GetObject().Name() +
                           "': no LevelsContainer configured or bound in the scene; the press is ignored");
        return;
    }
    _levelsContainer->LoadGame();
}
