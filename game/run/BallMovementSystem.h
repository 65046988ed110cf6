#pragma once
// Drives a run ball down its line: every physics step it forces the forward speed along +Z, cancels any
// sideways drift and keeps the vertical speed, so gravity and the ground still act. Until the ball first
// touches the ground it is left to physics (it drops from its board cell onto the lane). While not moving,
// the body is kinematic (a bounce carries it, or it has broken).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody;
}
class BallGroundChecker;

class BallMovementSystem : public engine::Component {
public:
    struct Config {
        engine::Ref<BallGroundChecker> groundChecker{};
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    /// Forward speed in units per second.
    void SetVelocity(float velocity) { _angularVelocity = velocity; }
    float Velocity() const { return _angularVelocity; }
    /// Moving or not; the body is kinematic exactly when not moving.
    void SetMoveState(bool active);
    bool IsMoving() const { return _isMoving; }
    bool IsFlying() const { return _isFlying; }

protected:
    void Inject(engine::Context& context) override;
    void Start() override;
    void OnDestroy() override;
    void FixedUpdate() override;

private:
    void OnGroundChanged(bool onGround);

    Config _config;
    engine::Ref<engine::Rigidbody> _rb;
    float _angularVelocity = 20.0f;
    bool _isMoving = false;
    bool _isFlying = true;
};
