#include "game/save/navigation/GoToMenuButton.h"

#include "engine/di/Context.h"
#include "game/catalogues/LevelsContainer.h"

void GoToMenuButton::Inject(engine::Context& context) {
    if (!_container) _container = context.TryResolve<LevelsContainer>();
}

void GoToMenuButton::OnButtonClick() {
    _container->LoadMenu();
}
