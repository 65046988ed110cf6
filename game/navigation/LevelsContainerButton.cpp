/*
 * Settles on one container at injection, then hands it to the derived button's Go on each press.
 */
#include "game/navigation/LevelsContainerButton.h"

#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Context.h"
#include "game/catalogues/LevelsContainer.h"

void LevelsContainerButton::Inject(engine::Context& context) {
    // The configured container wins over the bound one; a Configure call after injection changes
    // nothing here.
    _container = _config.container ? _config.container : context.TryResolve<LevelsContainer>();
}

void LevelsContainerButton::OnButtonClick() {
    if (!_container) {
        engine::Log::Error(engine::TypeName(typeid(*this)) + " on '" + GetObject().Name() +
                           "': no LevelsContainer configured or bound in the scene; the press is ignored");
        return;
    }
    Go(*_container);
}
