/*
 * Binds the configured parts by type, which is how BallEntity, BallBouncer and BallMovementSystem
 * ask for them in their Inject methods.
 */
#include "game/run/BallObjectInstaller.h"

#include "Gearbox/HealthSystem/HealthComponent.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Context.h"
#include "engine/physics/Rigidbody.h"
#include "game/run/BallBouncer.h"
#include "game/run/BallCollisionSystem.h"
#include "game/run/BallMovementSystem.h"
#include "game/run/BindIfSet.h"

void BallObjectInstaller::InstallBindings(engine::Context& context) {
    // Each label names the object and the field, so a message about one binding can be traced to
    // its ball.
    const std::string where = "BallObjectInstaller on '" + GetObject().Name() + "': ";
    BindIfSet(context, _config.rigid, where + "rigid");
    BindIfSet(context, _config.movement, where + "movement");
    BindIfSet(context, _config.collision, where + "collision");
    BindIfSet(context, _config.bounce, where + "bounce");
    BindIfSet(context, _config.health, where + "health");
}
