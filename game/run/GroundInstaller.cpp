/*
 * Binds the Ground on this same object, or logs an error and leaves the context without one.
 */
#include "game/run/GroundInstaller.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Context.h"
#include "game/run/Ground.h"

void GroundInstaller::InstallBindings(engine::Context& context) {
    if (auto* ground = GetObject().GetComponent<Ground>())
        context.Bind(*ground);
    else
        engine::Log::Error("GroundInstaller on '" + GetObject().Name() + "': no Ground on the same object");
}
