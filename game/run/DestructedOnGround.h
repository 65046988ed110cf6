#pragma once
// On a breakable object with a rigid body of its own (one that can fall, as a gift thrown out of a chest):
// landing on the ground hard enough breaks it whatever its health, and once broken (by any cause) it
// loses its body and sets its bottom objects (a stain, the base) on the ground straight below it.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/run/DestructibleObject.h"

class DestructedOnGround : public engine::Component {
public:
    /// Damage of a landing: more than any health.
    static constexpr float kLandingDamage = 999999.0f;

    struct Config {
        std::vector<engine::Ref<engine::Transform>> bottomObjects{};
        float explosionForce = 1;
        float explosionVelocity = 5;
        /// Contacts with a smaller impulse (N s) are a touch, not a landing.
        float minImpulse = 0.5f;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

protected:
    void Inject(engine::Context& context) override;
    void OnCreate() override;
    void OnDestroy() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void OnDestructed();

    Config _config;
    engine::Ref<DestructibleObject> _object;
};
