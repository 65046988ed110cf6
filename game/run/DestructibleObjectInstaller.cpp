/*
 * Puts the breakable object and its health holder into the context, from which
 * DestructibleObject::Inject resolves that holder.
 */
#include "game/run/DestructibleObjectInstaller.h"

#include "Gearbox/HealthSystem/HealthComponent.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Context.h"
#include "game/run/DestructibleObject.h"

void DestructibleObjectInstaller::InstallBindings(engine::Context& context) {
    if (auto* object = GetObject().GetComponent<DestructibleObject>())
        context.Bind(*object);
    else
        engine::Log::Error("DestructibleObjectInstaller on '" + GetObject().Name() +
                           "': no DestructibleObject on the same object");
    // A missing holder is not logged here; DestructibleObject::SetUp reports it when it finds
    // none.
    if (auto* health = GetObject().GetComponentInChildren<Gearbox::HealthSystem::HealthComponent>(true))
        context.Bind(*health);
}
