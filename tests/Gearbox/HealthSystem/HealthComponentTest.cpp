/*
 * Drives a health component through damage, healing, resets and configuration, and compares both
 * its state and the exact sequence of events it raises. The fixture turns each event into text
 * appended to one string, so a single comparison covers which events fired, in what order and with
 * what amount. Tests clear that string after their preparation steps, otherwise events from
 * creation or earlier hits would show up in the comparison. Two tests go further and check the
 * error log and the reading of starting values from JSON.
 */
#include <gtest/gtest.h>

#include <string>

#include "Gearbox/HealthSystem/HealthComponent.h"
#include "engine/assets/AssetReader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "tests/support/TestApp.h"

using Gearbox::HealthSystem::HealthComponent;

namespace {

// Records every event as text, with IsDead as the handlers see it.
class HealthTest : public ::testing::Test {
protected:
    HealthTest() { app.LoadEmptyScene(); }

    // Builds the holder inactive so that the configuration and the handlers are in place before
    // activation, which is when the creation reset fires. Subscribing after activation would miss
    // that first event.
    HealthComponent& Make(float max = 15, float current = 15, bool reset = true) {
        auto& o = engine::SceneObject::Create("Holder");
        o.SetActive(false);
        auto& h = o.AddComponent<HealthComponent>();
        h.Configure({.maxHealth = max, .currentHealth = current, .needResetOnCreate = reset});
        h.onHealed.SubscribeUnowned([this](float v) { events += "healed(" + Num(v) + ")"; });
        // The dead flag is sampled inside the handler, so the text shows whether the component
        // already counts as dead when damage is announced.
        h.onDamaged.SubscribeUnowned(
            [this, &h](float v) { events += "damaged(" + Num(v) + (h.IsDead() ? ",dead)" : ")"); });
        h.onHealthChanged.SubscribeUnowned([this](float v) { events += "changed(" + Num(v) + ")"; });
        h.onDied.SubscribeUnowned([this] { events += "died"; });
        o.SetActive(true);
        return h;
    }
    // Shortens the six fixed decimals of std::to_string: 2.500000 becomes 2.5, and 15.000000
    // becomes 15. and then 15. The decimal point stops the trimming, so the zero of 20 is kept.
    static std::string Num(float v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    }

    testing_support::TestApp app;
    std::string events;
};

} // namespace

TEST_F(HealthTest, CreationResetsToTheMaximumOrStaysSilent) {
    auto& h = Make(15, 3);
    EXPECT_FLOAT_EQ(h.Health(), 15);
    // The reset reports the new health of 15, not the gain of 12 from the configured 3.
    EXPECT_EQ(events, "changed(15)");
    events.clear();
    auto& quiet = Make(20, 7, false);
    EXPECT_FLOAT_EQ(quiet.Health(), 7);
    EXPECT_FLOAT_EQ(quiet.MaxHealth(), 20);
    EXPECT_EQ(events, "");
}

TEST_F(HealthTest, ALethalHitReportsTheAmountAskedThenDiesOnce) {
    auto& h = Make();
    events.clear();
    h.ApplyDamage(20);
    // There is no ",dead" in the text, so the damage handler runs before the component turns dead.
    // The amounts stay at the 20 asked for although only 15 health was there to lose.
    EXPECT_EQ(events, "damaged(20)changed(-20)died");
    EXPECT_TRUE(h.IsDead());
    EXPECT_FLOAT_EQ(h.Health(), 0);
    events.clear();
    h.ApplyDamage(5);
    h.ApplyHeal(5);
    EXPECT_EQ(events, "");
    EXPECT_FLOAT_EQ(h.Health(), 0);
}

TEST_F(HealthTest, ZeroAndNegativeAmounts) {
    auto& h = Make(15, 15, false);
    // Configuring a live component replaces its health without raising an event, as the comparison
    // below confirms by starting with the damage.
    h.Configure({.maxHealth = 15, .currentHealth = 10, .needResetOnCreate = false});
    h.ApplyDamage(-10); // heals, clamped, still reported as damage
    EXPECT_FLOAT_EQ(h.Health(), 15);
    EXPECT_EQ(events, "damaged(-10)changed(10)");
    events.clear();
    h.ApplyHeal(-50); // lowers to 0 but never kills
    EXPECT_FLOAT_EQ(h.Health(), 0);
    EXPECT_FALSE(h.IsDead());
    EXPECT_EQ(events, "healed(-50)changed(-50)");
    events.clear();
    h.ApplyDamage(0); // a zero hit on 0 health kills
    // The change is the negated amount, and negating a float zero gives -0, which the text keeps.
    EXPECT_EQ(events, "damaged(0)changed(-0)died");
}

TEST_F(HealthTest, ProtectionStopsDamageButNotHealing) {
    auto& h = Make();
    h.ApplyDamage(10);
    events.clear();
    h.SetCanBeDamaged(false);
    h.ApplyDamage(3);
    EXPECT_EQ(events, "");
    EXPECT_FLOAT_EQ(h.Health(), 5);
    // 5 + 100 is clamped to 15, yet the events carry the full 100.
    h.ApplyHeal(100);
    EXPECT_FLOAT_EQ(h.Health(), 15);
    EXPECT_EQ(events, "healed(100)changed(100)");
}

TEST_F(HealthTest, ResetAndNewMaximum) {
    auto& h = Make();
    h.ApplyDamage(99);
    events.clear();
    h.ResetHealth();
    EXPECT_FALSE(h.IsDead());
    EXPECT_FLOAT_EQ(h.Health(), 15);
    EXPECT_EQ(events, "changed(15)");
    events.clear();
    // A reset with an argument sets a new maximum and fills up to it.
    h.ResetHealth(40);
    EXPECT_FLOAT_EQ(h.MaxHealth(), 40);
    EXPECT_FLOAT_EQ(h.Health(), 40);
    EXPECT_EQ(events, "changed(40)");

    // Prepares a half-full holder, 10 of 20. Without a refill the new maximum keeps that fraction,
    // so 30 gives 15, and the event carries the new health rather than the gain of 5.
    h.ResetHealth(20);
    h.ApplyDamage(10);
    events.clear();
    h.SetMaxHealth(30, false);
    EXPECT_FLOAT_EQ(h.Health(), 15);
    EXPECT_EQ(events, "changed(15)");
    h.SetMaxHealth(30, true);
    EXPECT_FLOAT_EQ(h.Health(), 30);

    h.ApplyDamage(1000);
    h.SetMaxHealth(50, true);
    EXPECT_TRUE(h.IsDead()); // a new maximum does not revive
    EXPECT_FLOAT_EQ(h.Health(), 50);
    h.SetLiveWithoutEvent(true);
    EXPECT_FALSE(h.IsDead());
    h.SetLiveWithoutEvent(false);
    EXPECT_TRUE(h.IsDead());
}

TEST_F(HealthTest, MaximumOfZeroRefillsAndNegativeMaximumIsRefused) {
    // With a maximum of 0 there is no fraction to keep, since 0/0 has no value, so the holder is
    // filled to the new maximum even though no refill is asked for.
    auto& h = Make(0, 0, false);
    h.SetMaxHealth(10, false);
    EXPECT_FLOAT_EQ(h.Health(), 10);

    engine::CaptureLogSink log;
    h.ApplyDamage(4);
    h.ApplyDamage(99);
    events.clear();
    // Both calls must be refused whole: the dead holder is neither revived nor refilled, no event
    // fires, and each call logs one error.
    h.ResetHealth(-5);
    h.SetMaxHealth(-3, true);
    EXPECT_TRUE(h.IsDead());
    EXPECT_FLOAT_EQ(h.MaxHealth(), 10);
    EXPECT_FLOAT_EQ(h.Health(), 0);
    EXPECT_EQ(events, "");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

// A bottle's health as a scene asset holds it: the starting values become the live ones.
TEST_F(HealthTest, StartingValuesReadFromAnAssetBecomeLive) {
    const auto json =
        nlohmann::json::parse(R"({"maxHealth": 40, "currentHealth": 25, "needResetOnCreate": false,
                                                "canBeDamaged": false})");
    engine::AssetReader reader(json, "Bottle.json", "health");
    HealthComponent::Config config;
    config.Read(reader);
    reader.Finish();
    // The holder is already live with 15 of 15 here, so the asset's values have to replace live
    // ones.
    auto& h = Make();
    h.Configure(config);
    EXPECT_FLOAT_EQ(h.MaxHealth(), 40);
    EXPECT_FLOAT_EQ(h.Health(), 25);
    EXPECT_FALSE(h.CanBeDamaged());
    h.ApplyDamage(10);
    EXPECT_FLOAT_EQ(h.Health(), 25) << "protected from the start";
    h.SetCanBeDamaged(true);
    h.ApplyDamage(10);
    EXPECT_FLOAT_EQ(h.Health(), 15);
    EXPECT_FLOAT_EQ(h.GetConfig().currentHealth, 25) << "the configured start, not the live value";

    // A misspelled key has to end in an error instead of quietly leaving the default maximum in
    // force.
    const auto typo = nlohmann::json::parse(R"({"maxHealt": 40})");
    engine::AssetReader bad(typo, "Bottle.json", "health");
    EXPECT_THROW(
        {
            config.Read(bad);
            bad.Finish();
        },
        engine::AssetError);
}
