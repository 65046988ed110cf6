/*
 * Exercises a particle system's emission, motion, stopping and drawing. Each test first calls
 * Stop(true) to clear what the component may already have emitted, then sets its fields and calls
 * Play, so the counts depend only on the test's own settings. Time advances either through whole
 * app frames or by calling Simulate directly, which needs no frame.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/null/NullRenderServer.h"
#include "tests/support/DrawRecording.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {

// Places the emitter two units above the origin, which leaves room to fall before the plane at
// height 0 in the gravity test.
class Particles : public ::testing::Test {
protected:
    testing_support::TestApp app;
    ParticleSystem* ps = nullptr;
    void SetUp() override {
        app.LoadEmptyScene();
        auto& o = SceneObject::Create("burst");
        o.GetTransform().SetPosition({0, 2, 0});
        ps = &o.AddComponent<ParticleSystem>();
    }
};

} // namespace

TEST_F(Particles, BurstEmitsOnPlayWithStartValuesInRange) {
    ps->Stop(true);
    // Each burst is a time and a count: 30 at once and 5 more after half a second.
    ps->bursts = {{0, 30}, {0.5f, 5}};
    ps->startSpeed = {2, 4};
    ps->startLifetime = {1, 2};
    ps->startSize = 0.3f;
    ps->startColor = Color(1, 0.5f, 0);
    ps->gravityModifier = 0;
    ps->Play();
    // No frame has run yet, so a burst at time 0 is emitted inside Play itself.
    ASSERT_EQ(ps->ParticleCount(), 30);
    for (const auto& p : ps->Particles()) {
        float speed = glm::length(p.velocity);
        EXPECT_GE(speed, 2 - 1e-4f);
        EXPECT_LE(speed, 4 + 1e-4f);
        EXPECT_GE(p.lifetime, 1);
        EXPECT_LE(p.lifetime, 2);
        EXPECT_FLOAT_EQ(p.size, 0.3f);
        EXPECT_EQ(p.color, Color(1, 0.5f, 0));
    }
    // The shortest lifetime is 1 second, so at 0.6 seconds none of the first 30 has died and the
    // total is 30 + 5.
    app.StepSeconds(0.6f);
    EXPECT_EQ(ps->ParticleCount(), 35) << "the second burst fires once its time is reached";
    EXPECT_TRUE(ps->IsPlaying());
    // This brings the clock to 2.6 seconds. The last burst came at about 0.5 and lives at most 2,
    // so everything is gone by about 2.5.
    app.StepSeconds(2.0f);
    EXPECT_EQ(ps->ParticleCount(), 0) << "every particle outlives nothing past its lifetime";
    EXPECT_FALSE(ps->IsPlaying()) << "a finished one-shot system stops by itself";
}

TEST_F(Particles, GravityPullsDownAndThePlaneStopsThem) {
    ps->Stop(true);
    ps->bursts = {{0, 50}};
    ps->startLifetime = 5;
    ps->startSpeed = {1, 3};
    ps->gravityModifier = 1;
    ps->collision = true;
    ps->planeHeight = 0;
    ps->bounce = 0.5f;
    ps->lifetimeLoss = 0.1f;
    ps->Play();
    // A copy is needed, because Simulate changes the live particles. Indexes still match
    // afterwards, since a lifetime of 5 seconds lets none expire.
    auto before = ps->Particles();
    // Gravity of 9.81 over 0.1 seconds changes the vertical speed by 0.981. The step is short
    // enough that the particles do not reach the plane and bounce.
    ps->Simulate(0.1f);
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_NEAR(ps->Particles()[i].velocity.y, before[i].velocity.y - 0.981f, 1e-3f);
    for (int i = 0; i < 120; ++i) {
        ps->Simulate(1.0f / 60);
        for (const auto& p : ps->Particles())
            ASSERT_GE(p.position.y, -1e-4f) << "no particle falls through the plane";
    }
    // Bounced particles lost lifetime.
    float oldest = 0;
    for (const auto& p : ps->Particles())
        oldest = std::max(oldest, p.age);
    // The steps add up to 0.1 + 120 / 60 = 2.1 seconds, so any greater age comes from bounces.
    // Losing a tenth of a 5 second lifetime would add 0.5, which clears the 0.4 margin.
    EXPECT_GT(oldest, 2.1f + 0.4f);
}

TEST_F(Particles, StopKeepsLiveParticlesUnlessCleared) {
    ps->Stop(true);
    ps->looping = true;
    ps->duration = 0.5f;
    ps->bursts = {{0, 10}};
    ps->startLifetime = 3;
    ps->gravityModifier = 0;
    ps->Play();
    // Loops start at 0, 0.5 and 1.0 seconds, giving 3 * 10 particles. The extra 0.05 keeps the
    // third start clear of rounding.
    app.StepSeconds(1.05f);
    EXPECT_EQ(ps->ParticleCount(), 30) << "a looping system bursts once per loop";
    ps->Stop();
    EXPECT_FALSE(ps->IsPlaying());
    // A fourth loop would have started at 1.5 seconds and raised the count to 40.
    app.StepSeconds(0.5f);
    EXPECT_EQ(ps->ParticleCount(), 30) << "stopping ends emission only";
    ps->Stop(true);
    EXPECT_EQ(ps->ParticleCount(), 0);
}

TEST_F(Particles, RateOverTimeAndMaximum) {
    ps->Stop(true);
    ps->bursts.clear();
    ps->looping = true;
    ps->rateOverTime = 100;
    ps->startLifetime = 10;
    ps->maxParticles = 50;
    ps->Play();
    // 100 per second for 0.2 seconds gives 20.
    ps->Simulate(0.2f);
    EXPECT_EQ(ps->ParticleCount(), 20);
    // Another second would bring the total to 120, but maxParticles holds it at 50. With a
    // lifetime of 10 seconds none has expired to make room.
    ps->Simulate(1.0f);
    EXPECT_EQ(ps->ParticleCount(), 50);
}

TEST_F(Particles, DrawsOneBlendedBatchOfQuads) {
    SceneObject::Create("cam").AddComponent<Camera>().GetTransform().SetPosition({0, 2, -5});
    ps->Stop(true);
    ps->bursts = {{0, 12}};
    ps->Play();
    auto& server = testing_support::RecordDraws();
    app.Step();
    ASSERT_EQ(server.Passes().size(), 1u);
    EXPECT_EQ(server.Passes()[0].dynamicDraws, 1);
    // A quad is two triangles, and the live count is read after the step so that both numbers
    // describe the same frame.
    EXPECT_EQ(server.Passes()[0].dynamicTriangles, 2L * ps->ParticleCount());
}
