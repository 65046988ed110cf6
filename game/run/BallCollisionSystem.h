#pragma once
// The exchange of damage between a run ball and a breakable object whose trigger it passes through: the
// ball deals its damage at its model's position, with an explosion as strong as its speed, and takes the
// damage the object returns. Hits are ignored while the ball may not collide (during a bounce) or is dead.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody;
class Transform;
} // namespace engine
namespace Gearbox::HealthSystem {
class HealthComponent;
}
class DestructibleObject;

class BallCollisionSystem : public engine::Component {
public:
    /// A hit of this ball broke the object.
    engine::Event<DestructibleObject&> onObjectDestructed;
    /// A hit left the object standing and the ball alive (the ball bounces back on it).
    engine::Event<> onObjectCollided;

    struct Config {
        /// The visible model; its world position is the point of impact.
        engine::Ref<engine::Transform> model{};
        /// The object's explosion strength is this times the ball's speed at impact.
        float explosionForce = 10.0f;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    void SetDamage(float damage) { _damage = damage; }
    float Damage() const { return _damage; }
    void SetCollide(bool canCollide) { _canCollide = canCollide; }
    bool CanCollide() const { return _canCollide; }

    /// One hit on `object`, as a contact with its trigger makes it: nothing while the ball may not collide
    /// or is dead.
    void Hit(DestructibleObject& object);

protected:
    void Inject(engine::Context& context) override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    Config _config;
    engine::Ref<engine::Rigidbody> _rigid;
    engine::Ref<Gearbox::HealthSystem::HealthComponent> _healthComponent;
    float _damage = 1.0f;
    bool _canCollide = true;
};
