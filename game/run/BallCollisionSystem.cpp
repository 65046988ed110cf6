#include "game/run/BallCollisionSystem.h"

#include <glm/geometric.hpp>

#include "Gearbox/HealthSystem/HealthComponent.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Context.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/run/DestructibleObject.h"

void BallCollisionSystem::Inject(engine::Context& context) {
    _rigid = context.TryResolve<engine::Rigidbody>();
    _healthComponent = context.TryResolve<Gearbox::HealthSystem::HealthComponent>();
}

void BallCollisionSystem::OnTriggerEnter(engine::Collider& other) {
    // Only the trigger a breakable object sits on counts; any other contact is none of this system's.
    if (auto* object = other.GetObject().GetComponent<DestructibleObject>()) Hit(*object);
}

void BallCollisionSystem::Hit(DestructibleObject& object) {
    if (!_canCollide || !_healthComponent || _healthComponent->IsDead()) return;
    const float speed = _rigid ? glm::length(_rigid->Velocity()) : 0.0f;
    const engine::Vec3 point = _config.model ? _config.model->Position() : GetTransform().Position();
    float returned = 0;
    const bool broken = object.TryDestruct(point, _config.explosionForce, speed, _damage, returned);
    if (broken) onObjectDestructed.Invoke(object);
    // The breaking hit costs the ball too, and may end it right here.
    _healthComponent->ApplyDamage(returned);
    if (!broken && !_healthComponent->IsDead()) onObjectCollided.Invoke();
}
