/*
 * Links a world object to the container that makes its view. Inject has to run before Init, as it
 * supplies the container pointer, which stays null if none is bound.
 */
#include "Gearbox/WorldUI/BaseWorldUITarget.h"

#include "Gearbox/WorldUI/WorldUIContainer.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Context.h"

namespace Gearbox::WorldUI {

void BaseWorldUITarget::Inject(engine::Context& context) {
    _worldUIContainer = context.TryResolve<WorldUIContainer>();
}

void BaseWorldUITarget::OnCreate() {
    if (_config.initOnCreate) Init();
}

// With initOnCreate off, each enabling calls Init again, and AddView creates a new view on every
// successful call.
void BaseWorldUITarget::OnEnable() {
    if (!_config.initOnCreate) Init();
}

void BaseWorldUITarget::Init() {
    if (!_worldUIContainer) {
        engine::Log::Error("The world target '" + GetObject().Name() + "' found no WorldUIContainer");
        return;
    }
    _worldUIContainer->AddView(*this, _config.viewTemplate);
}

engine::Vec3 BaseWorldUITarget::GetPosition() const {
    return GetTransform().Position();
}

} // namespace Gearbox::WorldUI
