/*
 * Runs two motions that share one clock. The first landing starts Hops, which moves only the model
 * and stamps the start of each hop; a surviving hit runs BottleBounce, which plans a time and
 * speed, looks for ground at the far end and lets Bounce carry the body there. PlanBottleBounce
 * reads Hops' stamp, so that in the bouncing mode body and model come down together.
 */
#include "game/run/BallBouncer.h"

#include <algorithm>

#include "engine/core/Ray.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/di/Context.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "game/run/BallCollisionSystem.h"
#include "game/run/BallGroundChecker.h"
#include "game/run/BallMovementSystem.h"

using engine::tween::Easing;

namespace {

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

} // namespace

void BallBouncer::Inject(engine::Context& context) {
    _collisionSystem = context.TryResolve<BallCollisionSystem>();
    _movementSystem = context.TryResolve<BallMovementSystem>();
    _rigid = context.TryResolve<engine::Rigidbody>();
}

void BallBouncer::Start() {
    if (_config.groundChecker) _config.groundChecker->onGroundChanged.Subscribe(this, &BallBouncer::OnGround);
    if (_collisionSystem) _collisionSystem->onObjectCollided.Subscribe(this, &BallBouncer::BottleBounce);
}

void BallBouncer::OnDestroy() {
    if (_config.groundChecker)
        _config.groundChecker->onGroundChanged.Unsubscribe(this, &BallBouncer::OnGround);
    if (_collisionSystem) _collisionSystem->onObjectCollided.Unsubscribe(this, &BallBouncer::BottleBounce);
}

void BallBouncer::OnGround(bool onGround) {
    if (!onGround || !_needBounce || !_isFlying) return;
    // Only the first landing counts: a second Hops routine would fight the first over the model's
    // height.
    if (_config.groundChecker)
        _config.groundChecker->onGroundChanged.Unsubscribe(this, &BallBouncer::OnGround);
    _isFlying = false;
    StartRoutine(Hops());
}

engine::Routine BallBouncer::Hops() {
    while (Enabled()) {
        _lastTimeOnGround = engine::Time::time;
        if (engine::Transform* model = _config.model.Get()) {
            engine::tween::LocalMoveY(*model, _config.endYPosition, _config.yDuration)
                .SetEase(_config.easeUp);
            co_await engine::Wait(_config.yDuration);
            // The model may have been destroyed during the wait, which ends the hops.
            if (!_config.model) co_return;
            engine::tween::LocalMoveY(*_config.model, 0.0f, _config.yDuration).SetEase(_config.easeDown);
            co_await engine::Wait(_config.yDuration);
        } else {
            // With no model the loop still waits a full hop, so the stamp keeps its rhythm for
            // PlanBottleBounce.
            co_await engine::Wait(2 * _config.yDuration);
        }
    }
}

BallBouncer::Plan BallBouncer::PlanBottleBounce() const {
    if (!_needBounce) {
        const auto& rolling = _config.bounceForRollingSettings;
        // Duration times this speed gives OffsetZ back, so the rolling throw covers exactly that
        // distance.
        return {rolling.Duration, rolling.OffsetZ / rolling.Duration};
    }
    const float hop = 2 * _config.yDuration;
    float rest = 0;
    // With yDuration 0.5 a hop lasts 1 s. Hit 0.25 s into it, 0.75 s remain; one bounceCount hop
    // makes 1.75 s, and at -2 / 0.5 = -4 units per second the ball goes back 7 units.
    if (!_isFlying)
        rest = std::clamp(static_cast<float>(_lastTimeOnGround + hop - engine::Time::time), 0.0f, hop);
    return {std::max(0.0f, rest + hop * static_cast<float>(_config.bounceCount)),
            _config.offsetZ / _config.duration};
}

void BallBouncer::BottleBounce() {
    if (!_rigid) return;
    const Plan plan = PlanBottleBounce();
    const engine::Vec3 position = _rigid->Position();
    // If the ray finds no ground, the target stays at the ball's own position and it comes down
    // where it was hit.
    engine::Vec3 target = position;
    engine::RaycastHit hit;
    const engine::Vec3 from = position + engine::Vec3(0, kRayLift, plan.duration * plan.speed);
    if (engine::Physics::Raycast(engine::Ray(from, {0, -1, 0}), hit, kRayLength, _config.layer,
                                 engine::QueryTriggerInteraction::Ignore))
        target = hit.point + engine::Vec3(0, _config.modelRadius, 0);
    // Two running bounces would both move the body, so the earlier one is stopped first.
    if (_bounce.IsRunning()) StopRoutine(_bounce);
    _bounce = StartRoutine(Bounce(target, plan.duration));
}

engine::Routine BallBouncer::Bounce(engine::Vec3 target, float duration) {
    engine::Rigidbody* body = _rigid.Get();
    // Read before SetMoveState makes the body kinematic, and given back after the landing.
    const engine::Vec3 velocity = body->Velocity();
    if (_collisionSystem) _collisionSystem->SetCollide(false);
    if (_movementSystem) _movementSystem->SetMoveState(false);
    const engine::Vec3 start = body->Position();
    const auto& rolling = _config.bounceForRollingSettings;
    // The crest rises with the distance thrown back: 4 units with a YMultiplier of 0.5 put it 2
    // above the start.
    const float crest = start.y + (start.z - target.z) * rolling.YMultiplier;
    float elapsed = 0;
    // A zero duration skips the loop, and with it the division, and the body is placed on the
    // target at once.
    while (elapsed < duration) {
        if (!_rigid) co_return;
        const float t = elapsed / duration;
        float height;
        // The bouncing mode moves the body straight between the two heights, as the hop shows on
        // the model. The rolling mode splits the time at the crest: t = 0.25 is halfway through
        // the rise, t = 0.75 halfway through the fall.
        if (_needBounce)
            height = Lerp(start.y, target.y, Easing::Evaluate(_config.easeZ, t));
        else if (t <= 0.5f)
            height = Lerp(start.y, crest, Easing::Evaluate(rolling.EaseUp, 2 * t));
        else
            height = Lerp(crest, target.y, Easing::Evaluate(rolling.EaseDown, 2 * (t - 0.5f)));
        const float z = Lerp(start.z, target.z, Easing::Evaluate(_config.easeZ, t));
        _rigid->MovePosition({_rigid->Position().x, height, z});
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime;
    }
    if (!_rigid) co_return;
    if (_collisionSystem) _collisionSystem->SetCollide(true);
    // Dynamic again first: a kinematic move still pending when the body turns dynamic is dropped, while a
    // dynamic body's move places it at once.
    if (_movementSystem) _movementSystem->SetMoveState(true);
    _rigid->MovePosition({_rigid->Position().x, target.y, target.z});
    _rigid->SetVelocity(velocity);
}
