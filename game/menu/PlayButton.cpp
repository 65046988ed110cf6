/*
 * Turns a press into a delayed scene load: OnButtonClick notifies subscribers at once, then a
 * routine waits and asks the levels container for the game.
 */
#include "game/menu/PlayButton.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Context.h"
#include "game/catalogues/LevelsContainer.h"

void PlayButton::Inject(engine::Context& context) {
    _levelsContainer = context.TryResolve<LevelsContainer>();
}

void PlayButton::OnButtonClick() {
    if (_loading) return;
    // Set before Invoke, so a press raised from within a subscriber is already ignored.
    _loading = true;
    onClicked.Invoke();
    _routine = StartRoutine(WaitAndLoadScene());
}

engine::Routine PlayButton::WaitAndLoadScene() {
    co_await engine::Wait(_config.delay);
    if (!_levelsContainer) {
        engine::Log::Error("PlayButton on '" + GetObject().Name() +
                           "': no LevelsContainer bound in the scene");
        co_return;
    }
    _levelsContainer->LoadGame();
}
