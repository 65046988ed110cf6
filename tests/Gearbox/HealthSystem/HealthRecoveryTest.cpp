/*
 * Checks automatic healing over simulated time: a hit starts a quiet wait, the wait leads to
 * repeated heal ticks, and a further hit starts the wait again. The fixture puts the health and
 * recovery components on one holder and counts the heal events, noting the time of the first.
 * Steps of 0.1 s make the tick counts predictable.
 */
#include <gtest/gtest.h>

#include "Gearbox/HealthSystem/HealthComponent.h"
#include "Gearbox/HealthSystem/HealthRecovery.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "tests/support/TestApp.h"

using Gearbox::HealthSystem::HealthComponent;
using Gearbox::HealthSystem::HealthRecovery;

namespace {

// Holds one holder of 100 health with default recovery settings; tests that need shorter delays
// configure the recovery again before the first hit.
class RecoveryTest : public ::testing::Test {
protected:
    static testing_support::TestAppOptions Options() {
        testing_support::TestAppOptions o;
        o.dt = 0.1f;
        return o;
    }
    RecoveryTest() : app(Options()) {
        app.LoadEmptyScene();
        object = &engine::SceneObject::Create("Holder");
        object->SetActive(false);
        health = &object->AddComponent<HealthComponent>();
        health->Configure({.maxHealth = 100, .currentHealth = 100});
        recovery = &object->AddComponent<HealthRecovery>();
        object->SetActive(true);
        health->onHealed.SubscribeUnowned([this](float) {
            ++heals;
            if (firstHealTime < 0) firstHealTime = engine::Time::time;
        });
    }

    testing_support::TestApp app;
    engine::SceneObject* object = nullptr;
    HealthComponent* health = nullptr;
    HealthRecovery* recovery = nullptr;
    int heals = 0;
    // A negative value means that no heal has happened yet, so the handler stores just the first
    // time.
    float firstHealTime = -1.0f;
};

} // namespace

TEST_F(RecoveryTest, HealingStartsAfterTheQuietDelayAndStopsAtTheMaximum) {
    app.Step(1);
    // A hit every 3 s: the 5 s delay never runs out.
    float lastHit = 0.0f;
    for (int i = 0; i < 4; ++i) {
        lastHit = engine::Time::time;
        health->ApplyDamage(10);
        app.StepSeconds(3.0f);
    }
    EXPECT_EQ(heals, 0);
    EXPECT_FLOAT_EQ(health->Health(), 60);
    // 3 s have already passed since the last hit, so 3 s more reaches 6 s, enough for the 5 s wait
    // and the first tick.
    ASSERT_TRUE(app.StepUntil([&] { return heals > 0; }, 3.0f));
    // The 5 s quiet time, then one frame before the first tick.
    EXPECT_GE(firstHealTime - lastHit, 5.0f + 0.1f - 1e-3f);
    // Summed steps of 0.1f are not exact, so one extra frame is allowed, plus a small tolerance.
    EXPECT_LE(firstHealTime - lastHit, 5.0f + 0.2f + 1e-3f);
    EXPECT_FLOAT_EQ(health->Health(), 61);
    // 1 point per tick, a tick per 0.1 s: full 39 ticks later, never more.
    app.StepSeconds(4.5f);
    EXPECT_FLOAT_EQ(health->Health(), 100);
    // From 60 to 100 at 1 point per tick makes 40 heals, counting the first one above.
    EXPECT_EQ(heals, 40);
    EXPECT_FALSE(recovery->IsHealing());
    app.StepSeconds(2.0f);
    EXPECT_EQ(heals, 40);
}

TEST_F(RecoveryTest, AHitCancelsHealingAndTimeScaleZeroHoldsTheWait) {
    recovery->Configure({.delayBeforeRecovery = 1.0f, .delayBetweenTicks = 0.1f, .healPercent = 10.0f});
    health->ApplyDamage(50);
    // A tick heals 10 of 100, so 50 health needs five ticks to fill. At 1.3 s the 1 s wait is over
    // but healing is still under way, which the next hit needs.
    app.StepSeconds(1.3f);
    EXPECT_TRUE(recovery->IsHealing());
    const int before = heals;
    EXPECT_GT(before, 0);
    health->ApplyDamage(1);
    EXPECT_FALSE(recovery->IsHealing());
    EXPECT_TRUE(recovery->IsWaiting());
    engine::Time::timeScale = 0.0f;
    // This is five times the configured delay, so a wait that ignored the time scale would run out
    // here.
    app.StepSeconds(5.0f);
    EXPECT_EQ(heals, before);
    engine::Time::timeScale = 1.0f;
    app.StepSeconds(2.0f);
    EXPECT_GT(heals, before);
}

TEST_F(RecoveryTest, DisablingStopsListeningButNotARunningWait) {
    // One tick of 50 percent refills the 50 lost, so the outcome is either untouched or full.
    recovery->Configure({.delayBeforeRecovery = 1.0f, .delayBetweenTicks = 0.1f, .healPercent = 50.0f});
    health->ApplyDamage(50);
    recovery->SetEnabled(false);
    app.StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(health->Health(), 100); // the wait ran on and healed
    health->ApplyDamage(50);
    app.StepSeconds(2.0f);
    EXPECT_FLOAT_EQ(health->Health(), 50); // no longer listening
    recovery->SetEnabled(true);
    health->ApplyDamage(10);
    object->SetActive(false); // routines end with the object's activity
    object->SetActive(true);
    app.StepSeconds(2.0f);
    // 50 - 10 = 40: activating the holder again neither resumes the ended wait nor repeats the
    // refill made at creation.
    EXPECT_FLOAT_EQ(health->Health(), 40);
}
