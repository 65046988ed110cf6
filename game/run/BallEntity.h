#pragma once
// The root of a run ball: sets the ball up for its level from the ball catalogue (health, damage, speed)
// and starts it moving; when its health runs out it breaks into loose pieces that fly apart, switches
// itself off and announces it once. A broken ball is never revived.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody;
}
namespace Gearbox::HealthSystem {
class HealthComponent;
}
class BallCollisionSystem;
class BallMovementSystem;
class BallsContainer;

class BallEntity : public engine::Component {
public:
    engine::Event<BallEntity&> onDestructed;

    struct Config {
        /// Range of the explosion strength each piece gets.
        engine::Vec2 destructForce{100, 200};
        /// Switched off once the ball has broken (its shadow, ...).
        std::vector<engine::Ref<engine::SceneObject>> disableObjects{};
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    /// The explosion every piece gets: its radius and its upwards modifier.
    static constexpr float kExplosionRadius = 10.0f;
    static constexpr float kExplosionUpwards = 0.1f;

    void Init(int level);
    int Level() const { return _level; }
    bool IsDead() const;
    Gearbox::HealthSystem::HealthComponent* HealthComponent() const { return _health.Get(); }
    BallMovementSystem* MovementSystem() const { return _movementSystem.Get(); }
    BallCollisionSystem* CollisionSystem() const { return _collisionSystem.Get(); }

protected:
    void Inject(engine::Context& context) override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnDied();
    void Destruct();

    Config _config;
    const BallsContainer* _container = nullptr;
    engine::Ref<Gearbox::HealthSystem::HealthComponent> _health;
    engine::Ref<BallMovementSystem> _movementSystem;
    engine::Ref<BallCollisionSystem> _collisionSystem;
    engine::Ref<engine::Rigidbody> _rb;
    int _level = 0;
    bool _destructed = false;
};
