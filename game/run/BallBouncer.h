#pragma once
// The two hops of a run ball. The bottle bounce: after a hit that neither broke the object nor ended the
// ball, the ball is carried back along its line (kinematic, collisions off) and lands again. The ground
// bounce, in the bouncing mode only: once the ball has first landed, its visible model hops up and down for
// as long as the component stays enabled, while the body keeps rolling. In the bouncing mode a bottle
// bounce ends when a hop ends; in the rolling mode it follows the rolling settings' arc.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"
#include "game/run/BounceForRollingSettings.h"

namespace engine {
class Rigidbody;
}
class BallCollisionSystem;
class BallGroundChecker;
class BallMovementSystem;

class BallBouncer : public engine::Component {
public:
    struct Config {
        // Bottle bounce
        float modelRadius = 1.0f;
        engine::Ref<engine::Transform> model{};
        /// Where a bounce may land.
        engine::LayerMask layer{};
        engine::tween::Ease easeZ = engine::tween::Ease::Linear;
        /// The bouncing mode's throw: `offsetZ` units per `duration` seconds.
        float duration = 0.5f;
        float offsetZ = -2.0f;
        /// Whole hops a bottle bounce lasts beyond the current one (bouncing mode).
        int bounceCount = 1;
        engine::Ref<BallGroundChecker> groundChecker{};
        // Ground bounce
        engine::tween::Ease easeUp = engine::tween::Ease::OutSine;
        engine::tween::Ease easeDown = engine::tween::Ease::OutSine;
        /// Seconds of each half of a hop.
        float yDuration = 0.5f;
        /// The model's local height at the top of a hop.
        float endYPosition = 1.5f;
        // Setting For Rolling
        BounceForRollingSettings bounceForRollingSettings{};
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    /// How far the landing ray starts above the point a bounce aims at, and how far it looks down.
    static constexpr float kRayLift = 100.0f;
    static constexpr float kRayLength = 1000.0f;

    float ModelRadius() const { return _config.modelRadius; }
    /// Bouncing mode (true) or rolling mode (false).
    void SetCanBounce(bool canBounce) { _needBounce = canBounce; }
    bool CanBounce() const { return _needBounce; }
    bool IsBouncing() const { return _bounce.IsRunning(); }
    /// Whether the ground hops have begun, and when the current hop began (game time).
    bool IsHopping() const { return !_isFlying; }
    double LastTimeOnGround() const { return _lastTimeOnGround; }

    struct Plan {
        float duration = 0;
        /// Units per second along Z.
        float speed = 0;
    };
    /// Duration and speed of a bottle bounce starting now. In the bouncing mode the part of the current
    /// hop still to come is counted from the hop that is under way: none before the first hop has begun,
    /// and never less than none, so a bounce never lasts a negative time (which would throw the ball
    /// ahead, past bottles it never touched).
    Plan PlanBottleBounce() const;
    /// Starts a bottle bounce now (what a hit that neither broke the object nor ended the ball does).
    void BottleBounce();

protected:
    void Inject(engine::Context& context) override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnGround(bool onGround);
    engine::Routine Hops();
    engine::Routine Bounce(engine::Vec3 target, float duration);

    Config _config;
    engine::Ref<BallCollisionSystem> _collisionSystem;
    engine::Ref<BallMovementSystem> _movementSystem;
    engine::Ref<engine::Rigidbody> _rigid;
    engine::RoutineHandle _bounce;
    double _lastTimeOnGround = 0;
    bool _isFlying = true;
    bool _needBounce = true;
};
