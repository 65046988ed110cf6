/*
 * Other components set the speed and the moving state; FixedUpdate turns them into a body velocity
 * once the ground checker has reported the first landing.
 */
#include "game/run/BallMovementSystem.h"

#include "engine/di/Context.h"
#include "engine/physics/Rigidbody.h"
#include "game/run/BallGroundChecker.h"

void BallMovementSystem::Inject(engine::Context& context) {
    _rb = context.TryResolve<engine::Rigidbody>();
}

void BallMovementSystem::Start() {
    if (_config.groundChecker)
        _config.groundChecker->onGroundChanged.Subscribe(this, &BallMovementSystem::OnGroundChanged);
}

void BallMovementSystem::OnDestroy() {
    if (_config.groundChecker)
        _config.groundChecker->onGroundChanged.Unsubscribe(this, &BallMovementSystem::OnGroundChanged);
}

void BallMovementSystem::SetMoveState(bool active) {
    _isMoving = active;
    if (_rb) _rb->SetIsKinematic(!active);
}

void BallMovementSystem::OnGroundChanged(bool onGround) {
    // Never set back to true, so a ball that later leaves the ground is still driven forward.
    if (onGround) _isFlying = false;
}

void BallMovementSystem::FixedUpdate() {
    engine::Rigidbody* body = _rb.Get();
    // The body is asked too, as other code can make it kinematic without going through
    // SetMoveState.
    if (!_isMoving || _isFlying || !body || body->IsKinematic()) return;
    body->SetVelocity({0, body->Velocity().y, _angularVelocity});
}
