/*
 * Picks its levels container at injection, the configured one before the context's, and asks it
 * for the menu on a click; with neither, the click is only logged.
 */
#include "game/save/navigation/GoToMenuButton.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Context.h"
#include "game/catalogues/LevelsContainer.h"

void GoToMenuButton::Inject(engine::Context& context) {
    _container = _config.container ? _config.container : context.TryResolve<LevelsContainer>();
}

void GoToMenuButton::OnButtonClick() {
    if (!_container) {
        engine::Log::Error("GoToMenuButton on '" + GetObject().Name() +
                           "': no LevelsContainer configured or bound in the scene; the press is ignored");
        return;
    }
    _container->LoadMenu();
}
