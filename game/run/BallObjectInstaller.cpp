#include "game/run/BallObjectInstaller.h"

#include "Gearbox/HealthSystem/HealthComponent.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Context.h"
#include "engine/physics/Rigidbody.h"
#include "game/run/BallBouncer.h"
#include "game/run/BallCollisionSystem.h"
#include "game/run/BallMovementSystem.h"

namespace {

template <class T>
void BindPart(engine::Context& context, const engine::Ref<T>& part, const char* field,
              const engine::SceneObject& owner) {
    if (part)
        context.Bind<T>(*part);
    else
        engine::Log::Error("BallObjectInstaller on '" + owner.Name() + "': " + field + " is not set");
}

} // namespace

void BallObjectInstaller::InstallBindings(engine::Context& context) {
    BindPart(context, _config.rigid, "rigid", GetObject());
    BindPart(context, _config.movement, "movement", GetObject());
    BindPart(context, _config.collision, "collision", GetObject());
    BindPart(context, _config.bounce, "bounce", GetObject());
    BindPart(context, _config.health, "health", GetObject());
}
