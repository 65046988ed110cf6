#pragma once
// The installer of a run ball's own context: binds the ball's body, movement, collision, bouncer and
// health holder there, so that the ball's components receive one another (and never another ball's).

#include "engine/core/Ref.h"
#include "engine/di/Installer.h"

namespace engine {
class Rigidbody;
}
namespace Gearbox::HealthSystem {
class HealthComponent;
}
class BallBouncer;
class BallCollisionSystem;
class BallMovementSystem;

class BallObjectInstaller : public engine::ObjectInstaller {
public:
    struct Config {
        engine::Ref<engine::Rigidbody> rigid{};
        engine::Ref<BallMovementSystem> movement{};
        engine::Ref<BallCollisionSystem> collision{};
        engine::Ref<BallBouncer> bounce{};
        engine::Ref<Gearbox::HealthSystem::HealthComponent> health{};
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    void InstallBindings(engine::Context& context) override;

private:
    Config _config;
};
