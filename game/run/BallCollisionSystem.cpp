#include "game/run/BallCollisionSystem.h"

#include <glm/geometric.hpp>

#include "Gearbox/HealthSystem/HealthComponent.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Context.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

void BallCollisionSystem::Inject(engine::Context& context) {
    _rigid = context.TryResolve<engine::Rigidbody>();
    _healthComponent = context.TryResolve<Gearbox::HealthSystem::HealthComponent>();
}
