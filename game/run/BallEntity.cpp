/*
 * Init hands the level's catalogue values to the ball's health, collision and movement components
 * and then sets it moving. From Start on it listens for the health's onDied, which leads through
 * OnDied to Destruct and the announcement.
 */
#include "game/run/BallEntity.h"

#include "Gearbox/HealthSystem/HealthComponent.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Context.h"
#include "engine/physics/Rigidbody.h"
#include "game/catalogues/BallsContainer.h"
#include "game/run/BallCollisionSystem.h"
#include "game/run/BallMovementSystem.h"

void BallEntity::Inject(engine::Context& context) {
    _container = context.TryResolve<BallsContainer>();
    _health = context.TryResolve<Gearbox::HealthSystem::HealthComponent>();
    _movementSystem = context.TryResolve<BallMovementSystem>();
    _collisionSystem = context.TryResolve<BallCollisionSystem>();
    _rb = context.TryResolve<engine::Rigidbody>();
}

void BallEntity::Init(int level) {
    _level = level;
    if (!_container) {
        engine::Log::Error("BallEntity '" + GetObject().Name() +
                           "': no ball catalogue bound; it can't be set up");
        // Returning here leaves health, damage, speed and movement state as they were.
        return;
    }
    if (_health) _health->SetMaxHealth(_container->GetHealth(level), true);
    if (_collisionSystem) _collisionSystem->SetDamage(_container->GetDamage(level));
    if (_movementSystem) {
        _movementSystem->SetVelocity(_container->GetVelocity(level));
        _movementSystem->SetMoveState(true);
    }
}

bool BallEntity::IsDead() const {
    // A ball without a health holder counts as alive.
    return _health && _health->IsDead();
}

void BallEntity::Start() {
    if (_health) _health->onDied.Subscribe(this, &BallEntity::OnDied);
}

void BallEntity::OnDestroy() {
    if (_health) _health->onDied.Unsubscribe(this, &BallEntity::OnDied);
}

void BallEntity::OnDied() {
    // The health holder dies once per life and the ball is never revived; the guard keeps a second report
    // from breaking it twice.
    if (_destructed) return;
    // Set before anything else runs, so a report raised by the break itself or by a listener is
    // ignored too.
    _destructed = true;
    Destruct();
    // Listeners are called after Destruct, when the pieces are loose and the ball is already
    // switched off.
    onDestructed.Invoke(*this);
    for (auto& object : _config.disableObjects)
        if (object) object->SetActive(false);
}

void BallEntity::Destruct() {
    if (_movementSystem) _movementSystem->SetMoveState(false);
    const engine::Vec3 centre = GetTransform().Position();
    for (engine::Rigidbody* piece : GetObject().GetComponentsInChildren<engine::Rigidbody>(true)) {
        // The search also yields the ball's own body, which must stay with the root.
        if (piece == _rb.Get()) continue;
        engine::SceneObject& object = piece->GetObject();
        // Pieces leave the hierarchy before the root is switched off below; still attached, they
        // would vanish with it.
        object.GetTransform().SetParent(nullptr, true);
        object.SetActive(true);
        // A kinematic body ignores forces, so this has to come before the explosion.
        piece->SetIsKinematic(false);
        piece->AddExplosionForce(engine::Random::Range(_config.destructForce.x, _config.destructForce.y),
                                 centre, kExplosionRadius, kExplosionUpwards, engine::ForceMode::Impulse);
    }
    GetObject().SetActive(false);
}
