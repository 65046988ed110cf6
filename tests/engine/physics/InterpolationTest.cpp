// Interpolated bodies under a display faster than the physics: 50 Hz steps under 60 Hz frames draw a body at
// constant speed moving the same distance every frame, while fixed steps, the body's own pose and queries
// keep the simulated pose, and a transform written by hand is still a teleport.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;
using physics_test::PhysicsTest;

namespace {

constexpr float kSpeed = 3.0f;

// Records what its object's transform and body read in FixedUpdate and in Update.
class PoseProbe : public Component {
public:
    std::vector<float> fixedTransformX, fixedBodyX, updateTransformX, updateBodyX;

protected:
    void FixedUpdate() override {
        fixedTransformX.push_back(GetTransform().Position().x);
        fixedBodyX.push_back(GetObject().GetComponent<Rigidbody>()->Position().x);
    }
    void Update() override {
        updateTransformX.push_back(GetTransform().Position().x);
        updateBodyX.push_back(GetObject().GetComponent<Rigidbody>()->Position().x);
    }
};

struct InterpolationTest : PhysicsTest {
    // A ball gliding along +X without gravity or drag, each in a lane of its own.
    Rigidbody& Glider(Rigidbody::Interpolation mode) {
        auto& o = Ball({0, 5, 2.0f * _gliders++});
        auto* rb = o.GetComponent<Rigidbody>();
        rb->SetUseGravity(false);
        rb->SetAngularDrag(0);
        rb->SetInterpolation(mode);
        rb->SetVelocity({kSpeed, 0, 0});
        return *rb;
    }
    // The drawn x after each of `frames` frames.
    std::vector<float> DrawnX(Rigidbody& rb, int frames) {
        std::vector<float> xs;
        for (int i = 0; i < frames; ++i) {
            app.Step();
            xs.push_back(rb.GetTransform().Position().x);
        }
        return xs;
    }

private:
    int _gliders = 0;
};

} // namespace

TEST_F(InterpolationTest, DynamicBodiesInterpolateByDefault) {
    EXPECT_EQ(Rigidbody().GetInterpolation(), Rigidbody::Interpolation::Interpolate);
}

TEST_F(InterpolationTest, FiftyHertzStepsUnderSixtyHertzFramesMoveTheSameDistanceEveryFrame) {
    ASSERT_NEAR(app.Dt(), 1.0f / 60.0f, 1e-6f);
    ASSERT_NEAR(Time::fixedDeltaTime, 0.02f, 1e-6f);
    Rigidbody& rb = Glider(Rigidbody::Interpolation::Interpolate);
    std::vector<float> xs = DrawnX(rb, 60);
    const float perFrame = kSpeed / 60.0f;
    for (std::size_t i = 2; i < xs.size(); ++i) {
        SCOPED_TRACE(i);
        // Never standing still on a frame without a step, never jumping two steps' worth.
        EXPECT_NEAR(xs[i] - xs[i - 1], perFrame, perFrame * 0.02f);
    }
    // One step behind the simulation at most, never ahead of it.
    EXPECT_LE(xs.back(), rb.Position().x + 1e-5f);
    EXPECT_GE(xs.back(), rb.Position().x - kSpeed * Time::fixedDeltaTime - 1e-5f);
}

TEST_F(InterpolationTest, WithoutInterpolationTheDrawnPoseJudders) {
    Rigidbody& rb = Glider(Rigidbody::Interpolation::None);
    std::vector<float> xs = DrawnX(rb, 30);
    int still = 0, doubled = 0;
    for (std::size_t i = 2; i < xs.size(); ++i) {
        float d = xs[i] - xs[i - 1];
        if (d < 1e-6f) ++still;
        if (d > kSpeed * Time::fixedDeltaTime * 1.5f) ++doubled;
    }
    // 60 frames of 50 steps: every sixth frame has no step.
    EXPECT_GE(still, 4);
    EXPECT_EQ(doubled, 0);
    EXPECT_FLOAT_EQ(xs.back(), rb.Position().x);
}

TEST_F(InterpolationTest, FixedStepsSeeTheSimulatedPoseAndUpdateTheShownOne) {
    Rigidbody& rb = Glider(Rigidbody::Interpolation::Interpolate);
    auto& probe = rb.GetObject().AddComponent<PoseProbe>();
    app.Step(30);
    ASSERT_GT(probe.fixedTransformX.size(), 20u);
    for (std::size_t i = 0; i < probe.fixedTransformX.size(); ++i) {
        SCOPED_TRACE(i);
        // Whole steps of travel, from the start: the simulated pose, never an in-between one.
        EXPECT_FLOAT_EQ(probe.fixedTransformX[i], probe.fixedBodyX[i]);
        float steps = probe.fixedTransformX[i] / (kSpeed * Time::fixedDeltaTime);
        EXPECT_NEAR(steps, std::round(steps), 1e-3f);
    }
    int between = 0;
    for (std::size_t i = 0; i < probe.updateTransformX.size(); ++i) {
        EXPECT_LE(probe.updateTransformX[i], probe.updateBodyX[i] + 1e-5f);
        if (probe.updateTransformX[i] < probe.updateBodyX[i] - 1e-4f) ++between;
    }
    EXPECT_GT(between, 10) << "Update sees the shown pose, the body its simulated one";
}

TEST_F(InterpolationTest, QueriesHitTheSimulatedPose) {
    Rigidbody& rb = Glider(Rigidbody::Interpolation::Interpolate);
    // A small trigger riding on the body, two units above it.
    auto& rider = Box({0, 7, 0}, {0.1f, 0.1f, 0.1f}, true, "Rider");
    rider.GetTransform().SetParent(&rb.GetTransform());
    app.Step(8); // 6 steps and two thirds of the next one: drawn a third of a step behind
    const float shown = rb.GetTransform().Position().x;
    const float simulated = rb.Position().x;
    ASSERT_NEAR(simulated - shown, kSpeed * Time::fixedDeltaTime / 3, 1e-4f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({-10, 5, 0}, {1, 0, 0}), hit, 100));
    EXPECT_NEAR(hit.point.x, simulated - 0.5f, 1e-3f);
    EXPECT_TRUE(Physics::CheckSphere({simulated, 7, 0}, 0.01f));
    EXPECT_FALSE(Physics::CheckSphere({shown - 0.06f, 7, 0}, 0.01f))
        << "the rider goes with the simulated body";
}

TEST_F(InterpolationTest, WritingTheShownTransformIsATeleport) {
    Rigidbody& rb = Glider(Rigidbody::Interpolation::Interpolate);
    app.Step(7);
    rb.GetTransform().SetPosition({-20, 5, 0});
    EXPECT_FLOAT_EQ(rb.Position().x, -20.0f);
    EXPECT_TRUE(Physics::CheckSphere({-20, 5, 0}, 0.1f));
    app.Step(6);
    // From the new place on at the same speed, drawn without a smear back towards where it was.
    EXPECT_NEAR(rb.Position().x, -20.0f + kSpeed * 0.1f, 0.07f);
    EXPECT_LT(rb.GetTransform().Position().x, -19.0f);
    EXPECT_GT(rb.GetTransform().Position().x, -20.0f - 1e-4f);
}

TEST_F(InterpolationTest, TurningInterpolationOffPutsTheSimulatedPoseBack) {
    Rigidbody& rb = Glider(Rigidbody::Interpolation::Interpolate);
    app.Step(7);
    ASSERT_NE(rb.GetTransform().Position().x, rb.Position().x);
    rb.SetInterpolation(Rigidbody::Interpolation::None);
    EXPECT_FLOAT_EQ(rb.GetTransform().Position().x, rb.Position().x);
    // A kinematic body follows its transform, which must then hold the simulated pose.
    Rigidbody& other = Glider(Rigidbody::Interpolation::Interpolate);
    app.Step(7);
    const float simulated = other.Position().x;
    other.SetIsKinematic(true);
    EXPECT_FLOAT_EQ(other.GetTransform().Position().x, simulated);
    // Out of the world, the transform is the body's pose again.
    Rigidbody& third = Glider(Rigidbody::Interpolation::Interpolate);
    app.Step(7);
    const float last = third.Position().x;
    ASSERT_NE(third.GetTransform().Position().x, last);
    third.SetEnabled(false);
    EXPECT_FLOAT_EQ(third.GetTransform().Position().x, last);
}
