// A run ball on a bare track: left to physics until it lands, then driven at its level's speed straight
// down its line; the bottle bounce in both modes (its duration, throw, crest and the collisions switched off
// meanwhile), a bounce before the first hop, a bounce with no landing below; the ground hops; the pieces a
// broken ball bursts into; kill zones, and balls that stall or fall and still end.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Gearbox/HealthSystem/HealthComponent.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/run/BallCollisionSystem.h"
#include "game/run/BallMovementSystem.h"
#include "game/run/BallStallGuard.h"
#include "game/run/BallsDestroyer.h"
#include "tests/game/run/RunTrackFixture.h"

using engine::Vec3;
using run_test::RunTrackTest;

namespace {

// Launches balls on a test track, steps the app and compares where they go with what the ball's
// config and level promise. Rolling brings a ball to steady motion, Bounce raises the collision
// event and samples the path until the bounce ends, and the tests read distance, time and height
// from that path. A bouncer's config has to be changed before the hit that uses it. Times are
// compared within two steps, since the path is sampled once per step.
class BallMotionTest : public RunTrackTest {
protected:
    /// Dropped a little above the ground and stepped until it rolls.
    BallEntity& Rolling(bool bounce, int level = 0) {
        BallEntity& ball = Launch({0, 1.5f, 0}, level, bounce);
        // EXPECT is used because an ASSERT can only stand in a function returning void, and this
        // one returns the ball.
        EXPECT_TRUE(App().StepUntil([&] { return !ball.MovementSystem()->IsFlying(); }, 3.0f));
        // A little more time after the landing lets the roll settle before a test takes over.
        App().StepSeconds(0.2f);
        return ball;
    }
    /// Runs a bottle bounce as a hit that left the object standing does, and records the ball's path.
    struct Path {
        std::vector<Vec3> points;
        float seconds = 0;
        bool collidedMeanwhile = false;
    };
    // The event starts the bounce, so no real obstacle is needed. If no bounce begins, the path
    // holds one point and lasts 0 seconds.
    Path Bounce(BallEntity& ball) {
        Path path;
        ball.CollisionSystem()->onObjectCollided.Invoke();
        BallBouncer& bouncer = Bouncer(ball);
        // The 10 second limit ends the loop if a bounce never finishes; the duration checks then
        // fail instead of the test hanging.
        while (bouncer.IsBouncing() && path.seconds < 10) {
            path.points.push_back(Position(ball));
            // Sampled before each step, so it covers the time in the bounce and leaves out the
            // state after its end, when collisions are expected back on.
            path.collidedMeanwhile |= ball.CollisionSystem()->CanCollide();
            App().Step();
            path.seconds += App().Dt();
        }
        // The loop records positions before stepping, so the place where the bounce ended has to
        // be added here.
        path.points.push_back(Position(ball));
        return path;
    }
    // Needs at least one point, which Bounce guarantees by adding the end position.
    static float Highest(const Path& p) {
        float y = p.points.front().y;
        for (auto& v : p.points)
            y = std::max(y, v.y);
        return y;
    }
};

TEST_F(BallMotionTest, IsLeftToPhysicsUntilItLandsThenRollsStraightAtItsLevelsSpeed) {
    LoadTrack();
    BallEntity& ball = Launch({0.3f, 2.0f, 0}, 4);
    auto* body = ball.GetComponent<engine::Rigidbody>();
    // Three steps are too few to fall from a height of 2, so the ball is still in the air for the
    // next checks.
    App().Step(3);
    EXPECT_TRUE(ball.MovementSystem()->IsFlying());
    EXPECT_NEAR(body->Velocity().z, 0, 1e-4f) << "not driven before it first touches the ground";
    ASSERT_TRUE(App().StepUntil([&] { return !ball.MovementSystem()->IsFlying(); }, 3.0f));
    App().StepSeconds(0.5f);
    // Forced before each step; the ground's friction takes a little of it within the step.
    EXPECT_NEAR(body->Velocity().z, balls->GetVelocity(4), 0.01f * balls->GetVelocity(4));
    EXPECT_NEAR(body->Velocity().x, 0, 1e-4f);
    EXPECT_NEAR(Position(ball).x, 0.3f, 1e-3f) << "it keeps to its line";
    EXPECT_FLOAT_EQ(ball.HealthComponent()->Health(), balls->GetHealth(4));
    EXPECT_FLOAT_EQ(ball.CollisionSystem()->Damage(), balls->GetDamage(4));
}

TEST_F(BallMotionTest, RollingBounceThrowsTheBallBackOverAnArcWithCollisionsOff) {
    LoadTrack();
    BallEntity& ball = Rolling(false);
    BallBouncer& bouncer = Bouncer(ball);
    auto config = bouncer.GetConfig();
    // Puts the rolling bounce back to its default settings, on which the figures below rest: -5
    // for 0.5 s gives a throw of -2.5.
    config.bounceForRollingSettings = {};
    bouncer.Configure(config);
    const Path path = Bounce(ball);
    const Vec3 start = path.points.front();
    const Vec3 end = path.points.back();
    EXPECT_NEAR(path.seconds, 0.5f, 2 * App().Dt());
    EXPECT_NEAR(end.z - start.z, -2.5f, 0.05f) << "V = -5 for D = 0.5";
    EXPECT_NEAR(Highest(path) - start.y, 0.75f, 0.05f) << "crest 2.5 x 0.3 above the start";
    EXPECT_FALSE(path.collidedMeanwhile);
    EXPECT_TRUE(ball.CollisionSystem()->CanCollide());
    EXPECT_TRUE(ball.MovementSystem()->IsMoving());
    App().StepSeconds(0.3f);
    EXPECT_GT(Position(ball).z, end.z) << "and rolls on";
}

struct BouncingCase {
    const char* name;
    float yDuration;
    int bounceCount;
    /// Seconds into the current hop when the hit comes.
    float into;
};

class BouncingBounceTest : public BallMotionTest, public ::testing::WithParamInterface<BouncingCase> {};

// For the case halfway through a hop, a hop lasts 2 x 0.5 = 1 s and 0.5 s of it has passed. The
// bounce takes the remaining 0.5 s and one whole hop, 1.5 s, and at speed -2 / 0.5 = -4 carries
// the ball back by 6.
TEST_P(BouncingBounceTest, LastsTheRestOfTheHopAndWholeHopsThrownAtOffsetPerDuration) {
    const BouncingCase c = GetParam();
    LoadTrack();
    BallEntity& ball = Launch({0, 1.5f, 0}, 0, true);
    BallBouncer& bouncer = Bouncer(ball);
    auto config = bouncer.GetConfig();
    config.yDuration = c.yDuration;
    config.bounceCount = c.bounceCount;
    config.duration = 0.5f;
    config.offsetZ = -2.0f;
    bouncer.Configure(config);
    ASSERT_TRUE(App().StepUntil([&] { return bouncer.IsHopping(); }, 3.0f));
    // Into the wanted part of a hop.
    const double hop = 2.0 * c.yDuration;
    // The upper limit keeps a moment past the end of the hop from being accepted; the remainder of
    // the hop would then be negative.
    App().StepUntil([&] {
        const double in = engine::Time::time - bouncer.LastTimeOnGround();
        return in >= c.into && in < hop;
    });
    // Measured again, because stepping can overshoot the wanted moment by part of a step; the
    // expected time follows the real one.
    const float in = static_cast<float>(engine::Time::time - bouncer.LastTimeOnGround());
    const float expected = static_cast<float>(hop) - in + static_cast<float>(hop) * c.bounceCount;
    // Planned before the hit with no step between, so the plan and the bounce start from the same
    // point of the hop.
    const BallBouncer::Plan plan = bouncer.PlanBottleBounce();
    EXPECT_NEAR(plan.duration, expected, 1e-3f);
    EXPECT_FLOAT_EQ(plan.speed, -4.0f);
    const Path path = Bounce(ball);
    EXPECT_NEAR(path.seconds, expected, 2 * App().Dt());
    EXPECT_NEAR(path.points.back().z - path.points.front().z, -4.0f * expected, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Hops, BouncingBounceTest,
                         ::testing::Values(BouncingCase{"DefaultsAtTheStartOfAHop", 0.5f, 1, 0.0f},
                                           BouncingCase{"HalfwayThroughAHop", 0.5f, 1, 0.5f},
                                           BouncingCase{"ShortHopsTwoMore", 0.25f, 2, 0.1f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BallMotionTest, BouncingHitBeforeTheFirstHopNeverThrowsTheBallAhead) {
    LoadTrack();
    // Rolls on the ground in the bouncing mode, but its hops have not begun (as when a hit comes in the
    // step the ball lands, or the hop routine never started): long after the scene's start.
    BallEntity& ball = Launch({0, 0.46f, 0}, 0, false);
    App().StepSeconds(2.5f);
    BallBouncer& bouncer = Bouncer(ball);
    // Switches the mode on a ball launched for rolling, which gives a bouncing ball without a
    // running hop.
    bouncer.SetCanBounce(true);
    ASSERT_FALSE(bouncer.IsHopping());
    // More than one default hop has passed since the start. Counting the rest of a hop from time 0
    // would give a negative duration, and with a backward speed that would be a throw forward.
    ASSERT_GT(engine::Time::time, 2.0);
    const BallBouncer::Plan plan = bouncer.PlanBottleBounce();
    EXPECT_GE(plan.duration, 0.0f);
    const Path path = Bounce(ball);
    EXPECT_LE(path.points.back().z, path.points.front().z + 1e-3f) << "a bounce never carries a ball forward";
}

TEST_F(BallMotionTest, BounceWithNothingToLandOnHoldsTheBallInPlaceThenRollsOn) {
    LoadTrack();
    BallEntity& ball = Rolling(false);
    auto config = Bouncer(ball).GetConfig();
    // With an empty mask the search for a landing place finds no ground. The bounce still has to
    // last its normal 0.5 s and switch collisions back on.
    config.layer = engine::LayerMask::Nothing();
    Bouncer(ball).Configure(config);
    const Path path = Bounce(ball);
    for (const Vec3& p : path.points)
        EXPECT_NEAR(p.z, path.points.front().z, 1e-3f);
    EXPECT_NEAR(path.seconds, 0.5f, 2 * App().Dt());
    EXPECT_TRUE(ball.CollisionSystem()->CanCollide());
}

TEST_F(BallMotionTest, BouncingModeHopsTheModelWhileRollingModeNeverDoes) {
    LoadTrack();
    BallEntity& rolling = Launch({-2, 1.5f, 0}, 0, false);
    BallEntity& bouncing = Launch({2, 1.5f, 0}, 0, true);
    float highestRolling = 0, highestBouncing = 0;
    // The highest point is taken over 90 steps, because a single sample could catch the model
    // between two hops.
    for (int i = 0; i < 90; ++i) {
        App().Step();
        // The local position is read, so the fall of the ball itself does not count, just the
        // model's movement relative to its parent.
        highestRolling =
            std::max(highestRolling, rolling.CollisionSystem()->GetConfig().model->LocalPosition().y);
        highestBouncing =
            std::max(highestBouncing, bouncing.CollisionSystem()->GetConfig().model->LocalPosition().y);
    }
    EXPECT_FLOAT_EQ(highestRolling, 0.0f);
    EXPECT_NEAR(highestBouncing, Bouncer(bouncing).GetConfig().endYPosition, 0.02f);
    EXPECT_FALSE(Bouncer(rolling).IsHopping());
}

TEST_F(BallMotionTest, KillZoneEndsABallWhateverItsHealthAndItBurstsOnce) {
    extras = [](engine::Scene& scene) {
        Box(scene, "Kill Zone", nullptr, {0, 0.5f, 6}, {10, 2, 1}, true).AddComponent<BallsDestroyer>();
    };
    LoadTrack();
    BallEntity& ball = Launch({0, 1.0f, 0}, 11);
    int ended = 0;
    ball.onDestructed.Subscribe(ball, [&](BallEntity&) { ++ended; });
    // Collected before the break, including inactive ones, because afterwards the pieces are no
    // longer children of the ball. The list also holds the ball's own body, hence the check for
    // more than one and the skip in the loop.
    const auto pieces = ball.GetObject().GetComponentsInChildren<engine::Rigidbody>(true);
    ASSERT_GT(pieces.size(), 1u);
    ASSERT_TRUE(App().StepUntil([&] { return ball.IsDead(); }, 3.0f));
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(ball.GetObject().ActiveSelf());
    for (auto* piece : pieces) {
        if (&piece->GetObject() == &ball.GetObject()) continue;
        EXPECT_EQ(piece->GetObject().Parent(), nullptr) << "a piece stands at the top of the scene";
        EXPECT_TRUE(piece->GetObject().ActiveSelf());
        EXPECT_FALSE(piece->IsKinematic());
    }
    // Half a second more gives further contacts the chance to raise the event a second time.
    App().StepSeconds(0.5f);
    EXPECT_EQ(ended, 1) << "a dead ball's later contacts do nothing";
}

TEST_F(BallMotionTest, BallsThatStallOrLeaveTheTrackStillEnd) {
    // The wall stands across the first ball's line at x = -2, while the second ball starts at x =
    // 20, beside the track.
    extras = [](engine::Scene& scene) { Box(scene, "Wall", "Ground", {-2, 1, 4}, {1, 2, 0.5f}); };
    LoadTrack();
    BallEntity& stuck = Launch({-2, 0.6f, 0});
    BallEntity& falling = Launch({20, 1.0f, 0});
    const auto& guard = stuck.GetComponent<BallStallGuard>()->GetConfig();
    EXPECT_TRUE(App().StepUntil([&] { return falling.IsDead(); }, 3.0f)) << "fell beside the track";
    // The limit follows the guard's own stall time, with a second to spare, so changing that
    // setting does not break the test.
    EXPECT_TRUE(App().StepUntil([&] { return stuck.IsDead(); }, guard.stallTime + 1.0f)) << "held by a wall";
}

} // namespace
