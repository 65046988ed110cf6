/*
 * Checks how health events reach the screen: a bar with a delayed trail, a number, floating texts,
 * tweens and particle bursts. The base fixture registers templates and pool data, then loads a
 * scene with the bindings and the world canvas; its helper builds a holder whose views are
 * attached, injected and then activated, in that order. The tests hit, heal or reset the holder
 * and look twice: at once for what must follow the event directly, and after stepping time for
 * what is animated. The bar tests add a fixture that keeps pointers to the parts of the one bar
 * made for its holder.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Gearbox/HealthSystem/ChangeHealthTextView.h"
#include "Gearbox/HealthSystem/ChangeHealthTweenView.h"
#include "Gearbox/HealthSystem/ChangeHealthVFXView.h"
#include "Gearbox/HealthSystem/HealthBarView.h"
#include "Gearbox/HealthSystem/HealthComponent.h"
#include "Gearbox/HealthSystem/HealthTarget.h"
#include "Gearbox/HealthSystem/HealthTextView.h"
#include "Gearbox/ObjectPool/ObjectPoolInstaller.h"
#include "Gearbox/ObjectPool/PoolableObjectData.h"
#include "Gearbox/Tweens/ScaleTween.h"
#include "Gearbox/UserInterfaceManager/TextEffect.h"
#include "Gearbox/WorldUI/WorldUIInstaller.h"
#include "Gearbox/WorldUI/WorldUIRenderer.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/FindObjects.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/di/Instantiator.h"
#include "engine/di/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/TestApp.h"
#include "tests/support/WorldInterfaceScene.h"

using namespace engine;
using namespace Gearbox::HealthSystem;
using Gearbox::ObjectPool::PoolableObjectData;

namespace {

// A scene with what the views lean on: the world interface (a canvas that places bars over their holders)
// and the object pool (floating texts, bursts).
class HealthViewsTest : public ::testing::Test {
protected:
    // Templates and pool data are registered before the scene loads, and the app comes first of
    // all so that the engine is up for both.
    void SetUp() override {
        app = std::make_unique<testing_support::TestApp>();
        barTemplate = &PrefabRegistry::Register("Test Health Bar", [](SceneObject& root) {
            root.AddComponent<ui::RectTransform>().SetSizeDelta({100, 12});
            // The visible parts hang under a child of their own. The view can then hide them while
            // its root stays active, and the bar tests check these two states separately.
            SceneObject& shown = SceneObject::Create("Shown", &root.GetTransform());
            auto fill = [&shown](const char* name) -> ui::Image& {
                SceneObject& o = SceneObject::Create(name, &shown.GetTransform());
                o.AddComponent<ui::RectTransform>().SetSizeDelta({100, 12});
                auto& image = o.AddComponent<ui::Image>();
                image.type = ui::Image::Type::Filled;
                return image;
            };
            ui::Image& background = fill("Trail");
            ui::Image& health = fill("Health");
            root.AddComponent<HealthBarView>().Configure(
                {.activeObject = &shown, .filledBackground = &background, .filledHealth = &health});
        });
        PrefabRegistry::Register("Test Change Text", [](SceneObject& root) {
            auto& text = root.AddComponent<ui::Text>();
            root.AddComponent<Gearbox::UserInterfaceManager::TextEffect>().Configure({.text = &text});
        });
        textData = &AssetDatabase::LoadFromText<PoolableObjectData>("Test Change Text",
                                                                    R"({"_template": "Test Change Text"})");
        // The order heal, damage, death fixes the indices that the burst test uses in the list.
        for (const char* kind : {"Heal", "Damage", "Death"}) {
            const std::string name = std::string("Test ") + kind + " Burst";
            // The name is captured by value because the builder runs later, when the loop variable
            // is gone. Naming the root lets the burst test recognise its instances in the scene.
            PrefabRegistry::Register(name, [name](SceneObject& root) { root.SetName(name); });
            bursts.push_back(&AssetDatabase::LoadFromText<PoolableObjectData>(name, R"({"_template": ")" +
                                                                                        name + R"("})"));
        }
        SceneRegistry::Register("Tests/HealthViews", [](Scene& s) {
            Gearbox::WorldUI::WorldUIInstaller().InstallBindings(s.GetContext());
            Gearbox::ObjectPool::ObjectPoolInstaller().InstallBindings(s.GetContext());
            testing_support::AddMainCamera(s);
            testing_support::AddWorldCanvas(s, "Canvas", "Bars");
        });
        app->LoadScene("Tests/HealthViews");
    }
    void TearDown() override {
        // The app goes first because its scene objects may still point at the pool data that the
        // database owns.
        app.reset();
        AssetDatabase::Clear();
    }

    // A holder of `max` at `current` (no refill on creation), built inactive so `setup` can add views that
    // see it from their first hook on.
    template <class Setup>
    HealthComponent& Holder(float max, float current, Setup setup) {
        SceneObject& o = SceneObject::Create("Holder");
        o.SetActive(false);
        // Child spawn points sit 2 above this position, which gives the (0, 3, 10) that the text
        // and burst tests expect.
        o.GetTransform().SetPosition({0, 1, 10});
        auto& h = o.AddComponent<HealthComponent>();
        h.Configure({.maxHealth = max, .currentHealth = current, .needResetOnCreate = false});
        setup(o, h);
        // Injection comes after the setup, so it reaches the views added there, and before
        // activation, so their dependencies are in place when their hooks run.
        Instantiator::InjectHierarchy(o);
        o.SetActive(true);
        return h;
    }
    HealthComponent& Holder(float max = 100, float current = 100) {
        return Holder(max, current, [](SceneObject&, HealthComponent&) {});
    }

    std::unique_ptr<testing_support::TestApp> app;
    const Prefab* barTemplate = nullptr;
    const PoolableObjectData* textData = nullptr;
    std::vector<const PoolableObjectData*> bursts; // heal, damage, death
};

// The bar over a holder, with its parts.
class HealthBarTest : public HealthViewsTest {
protected:
    void SetUp() override {
        HealthViewsTest::SetUp();
        holder = &Holder(100, 100, [this](SceneObject& o, HealthComponent& h) {
            o.AddComponent<HealthTarget>().Configure({.healthComponent = &h});
            // The target has two separate sets of settings. The base type is spelled out to pick
            // the one holding the bar template; the call above set the health to follow.
            o.GetComponent<HealthTarget>()->Configure(
                Gearbox::WorldUI::BaseWorldUITarget::Config{.viewTemplate = barTemplate});
        });
        bar = FindObjectOfType<HealthBarView>(true);
        // A fatal failure here keeps the next lines from reading through a null pointer, and the
        // test body is then not run.
        ASSERT_NE(bar, nullptr);
        shown = bar->GetConfig().activeObject.Get();
        trail = bar->GetConfig().filledBackground.Get();
        health = bar->GetConfig().filledHealth.Get();
        app->Step();
    }
    // Changes the trail speed by copying the current settings first. A fresh config with just the
    // speed would lose the references to the bar's parts.
    void Tune(float speed) {
        auto config = bar->GetConfig();
        config.speed = speed;
        bar->Configure(config);
    }

    HealthComponent* holder = nullptr;
    HealthBarView* bar = nullptr;
    SceneObject* shown = nullptr;
    ui::Image* trail = nullptr;
    ui::Image* health = nullptr;
};

TEST_F(HealthBarTest, AHitDropsTheHealthAtOnceAndTheTrailAfterTheStartDelay) {
    EXPECT_FALSE(shown->ActiveSelf()) << "a full holder shows no bar";
    EXPECT_FLOAT_EQ(trail->FillAmount(), 1);
    holder->ApplyDamage(30);
    // No frame has run since the hit, so the event itself must set the fill: 70 of 100 is 0.7.
    EXPECT_FLOAT_EQ(health->FillAmount(), 0.7f);
    EXPECT_TRUE(shown->ActiveSelf());
    app->StepSeconds(0.15f);
    EXPECT_FLOAT_EQ(trail->FillAmount(), 1) << "still waiting the start delay";
    // At 10 per second the drop of 0.3 takes just 0.03 s, so 0.3 s after the hit both the start
    // delay and the fall are over.
    app->StepSeconds(0.15f);
    EXPECT_FLOAT_EQ(trail->FillAmount(), 0.7f) << "fallen at 10 per second and snapped to the health";
    EXPECT_TRUE(shown->ActiveSelf()) << "still in the end delay";
    app->StepSeconds(0.2f);
    EXPECT_FALSE(shown->ActiveSelf()) << "0.7 is above the low-health fraction";
    EXPECT_FALSE(bar->IsAnimating());
}

TEST_F(HealthBarTest, LowHealthKeepsTheBarShown) {
    struct Case {
        float damage;
        bool shownAfter;
    };
    // The cases leave fractions of 0.7, 0.15, 0.2 and 0.21. The last two mark the limit: a bar at
    // exactly 0.2 stays shown, one just above it is hidden.
    for (const Case c : {Case{30, false}, Case{85, true}, Case{80, true}, Case{79, false}}) {
        // Refilling makes the hits independent of each other, so the damage alone decides the
        // fraction left.
        holder->ResetHealth();
        app->Step();
        holder->ApplyDamage(c.damage);
        // Long enough for the delays and the longest fall, 0.85 at 10 per second.
        app->StepSeconds(1);
        EXPECT_EQ(shown->ActiveSelf(), c.shownAfter) << "hit of " << c.damage;
        EXPECT_FLOAT_EQ(trail->FillAmount(), (100 - c.damage) / 100);
    }
}

TEST_F(HealthBarTest, ASecondHitRestartsFromWhereTheTrailIs) {
    Tune(1); // 0.3 of fill takes 0.3 s to fall
    holder->ApplyDamage(30);
    app->StepSeconds(0.3f);
    const float partway = trail->FillAmount();
    // Both bounds are fatal, because the rest of the test means something only if the second hit
    // lands while the trail is moving.
    ASSERT_GT(partway, 0.8f);
    ASSERT_LT(partway, 0.95f);
    holder->ApplyDamage(20);
    EXPECT_FLOAT_EQ(health->FillAmount(), 0.5f);
    app->StepSeconds(0.15f);
    EXPECT_FLOAT_EQ(trail->FillAmount(), partway) << "waits its start delay again, from where it was";
    // The trail has less than 0.45 left to fall, which takes under 0.45 s at speed 1, so 0.75 s
    // after the second hit covers the new delay as well.
    app->StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(trail->FillAmount(), 0.5f);
}

TEST_F(HealthBarTest, AHealRaisesTheHealthAtOnceAndSnapsTheTrailUpAfterTheDelay) {
    holder->ApplyDamage(50);
    // Lets the first animation finish, so the trail rests at 0.5 before the heal.
    app->StepSeconds(1);
    holder->ApplyHeal(30);
    EXPECT_FLOAT_EQ(health->FillAmount(), 0.8f);
    app->StepSeconds(0.15f);
    // The health fill is already at 0.8 here, so the trail lags behind on a heal just as it does
    // on a hit.
    EXPECT_FLOAT_EQ(trail->FillAmount(), 0.5f);
    app->StepSeconds(0.1f);
    EXPECT_FLOAT_EQ(trail->FillAmount(), 0.8f);
}

TEST_F(HealthBarTest, HiddenWhileDeadAndFullWithoutAnimationAfterRevival) {
    holder->ApplyDamage(200);
    app->Step();
    EXPECT_FALSE(bar->GetObject().ActiveSelf()) << "no bar over a dead holder";
    holder->ResetHealth();
    // These checks come before any step: revival sets both fills directly, with no trail climbing
    // up from the old value.
    EXPECT_FLOAT_EQ(health->FillAmount(), 1);
    EXPECT_FLOAT_EQ(trail->FillAmount(), 1);
    EXPECT_FALSE(bar->IsAnimating());
    app->Step();
    // The root and the visible part differ on purpose. The root returns one frame after the
    // revival, while the part inside stays hidden because the holder is full.
    EXPECT_TRUE(bar->GetObject().ActiveSelf());
    EXPECT_FALSE(shown->ActiveSelf()) << "the lethal hit's animation, cut short, must not leave it shown";
}

TEST_F(HealthBarTest, ABarShownAgainShowsTheHolderAsItIsNow) {
    holder->ApplyDamage(50);
    // The hit is still in its start delay here, so the trail stands at 1 when the holder is
    // switched off.
    app->StepSeconds(0.1f);
    holder->GetObject().SetActive(false);
    app->Step();
    ASSERT_FALSE(bar->GetObject().ActiveSelf());
    holder->GetObject().SetActive(true);
    app->Step();
    ASSERT_TRUE(bar->GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(health->FillAmount(), 0.5f);
    // The trail matches the health without animating; the wait that was cut off is not picked up
    // again. As 0.5 is above the low-health limit, the visible part stays hidden.
    EXPECT_FLOAT_EQ(trail->FillAmount(), 0.5f);
    EXPECT_FALSE(shown->ActiveSelf());
}

TEST_F(HealthViewsTest, TheNumberIsTheHealthTruncatedFromTheFirstFrameOn) {
    ui::Text* label = nullptr;
    HealthComponent& h = Holder(20, 14.9f, [&label](SceneObject& o, HealthComponent& holder) {
        label = &o.AddComponent<ui::Text>();
        o.AddComponent<HealthTextView>().Configure({.healthComponent = &holder});
    });
    app->Step();
    EXPECT_EQ(label->GetText(), "14");
    // 14.9 - 4.5 = 10.4 shows as 10, and 19.5 further down shows as 19, where rounding to the
    // nearest would give 20. The label follows the event without a frame in between.
    h.ApplyDamage(4.5f);
    EXPECT_EQ(label->GetText(), "10");
    h.ResetHealth();
    EXPECT_EQ(label->GetText(), "20") << "the holder's value, not the event's";
    h.ApplyDamage(0.5f);
    EXPECT_EQ(label->GetText(), "19");
}

// The formatter is a static function, so this test needs neither an app nor a scene.
TEST(ChangeHealthTextFormat, ShowsGainsWithAPlusAndLossesWithTheirMinus) {
    struct Case {
        float change;
        const char* text;
    };
    // Negative zero arises when a zero amount is negated, and it must print without a sign. The
    // other cases rule out padded decimals, binary noise such as 0.100000001, and exponents for
    // large values.
    for (const Case c :
         {Case{20, "+20"}, Case{-20, "-20"}, Case{0, "0"}, Case{-0.0f, "0"}, Case{2.5f, "+2.5"},
          Case{0.1f, "+0.1"}, Case{-999999, "-999999"}, Case{1e6f, "+1000000"}})
        EXPECT_EQ(ChangeHealthTextView::FormatChange(c.change), c.text) << c.change;
}

TEST_F(HealthViewsTest, AFloatingTextForEveryHitAndHealButNoneForAReset) {
    Transform* spawnPoint = nullptr;
    HealthComponent& h = Holder(15, 15, [this, &spawnPoint](SceneObject& o, HealthComponent& holder) {
        spawnPoint = &SceneObject::Create("Above", &o.GetTransform()).GetTransform();
        spawnPoint->SetLocalPosition({0, 2, 0});
        // As with the health target, one call sets the view's own fields and the next sets the
        // health component to follow.
        o.AddComponent<ChangeHealthTextView>().Configure({.textData = textData, .spawnPoint = spawnPoint});
        o.GetComponent<ChangeHealthTextView>()->Configure({.healthComponent = &holder});
    });
    // The holder has no text of its own in this test, so the texts found belong to the floating
    // effects.
    auto texts = [] {
        std::vector<std::string> out;
        for (auto* t : FindObjectsOfType<ui::Text>())
            out.push_back(t->GetText());
        return out;
    };
    h.ApplyDamage(5);
    h.ApplyHeal(2.5f);
    h.ApplyDamage(-1); // a negative hit heals
    // No time is stepped in this test, so the earlier texts are still on show and can be compared
    // together. The sign follows the effect on health, so a hit of -1 reads +1.
    EXPECT_EQ(texts(), (std::vector<std::string>{"-5", "+2.5", "+1"}));
    for (auto* t : FindObjectsOfType<Gearbox::UserInterfaceManager::TextEffect>())
        EXPECT_EQ(t->GetTransform().Position(), Vec3(0, 3, 10)) << "at the spawn point";
    // These calls do raise the general change event, so a view that listened to that one would add
    // texts here.
    h.ResetHealth();
    h.ResetHealth(40);
    h.SetMaxHealth(30, false);
    EXPECT_EQ(texts().size(), 3u) << "a reset or a new maximum is no change to show";
    h.GetComponent<ChangeHealthTextView>()->SetEnabled(false);
    h.ApplyDamage(1);
    EXPECT_EQ(texts().size(), 3u) << "a disabled view shows nothing";
}

TEST_F(HealthViewsTest, TweensPlayOnTheirEventsAndSettleATweenLater) {
    Transform* parts[3] = {};
    HealthComponent& h = Holder(10, 10, [&parts](SceneObject& o, HealthComponent& holder) {
        Gearbox::Tweens::ScaleTween* tweens[3] = {};
        // The end scales differ from each other and from the starting 1, so the final scale tells
        // which tween has played.
        const float ends[3] = {2, 3, 0}; // heal, damage, death
        for (int i = 0; i < 3; ++i) {
            SceneObject& part = SceneObject::Create("Part", &o.GetTransform());
            parts[i] = &part.GetTransform();
            tweens[i] = &part.AddComponent<Gearbox::Tweens::ScaleTween>();
            // Creation must leave the scale alone, because the checks expect an untouched part to
            // stay at 1. The first call sets the timing, the second the scales.
            tweens[i]->Configure({.duration = 0.1f, .overrideValueOnCreate = false});
            tweens[i]->Configure({.startScale = Vec3(1), .endScale = Vec3(ends[i])});
        }
        auto& view = o.AddComponent<ChangeHealthTweenView>();
        view.Configure({.healthComponent = &holder});
        view.Configure({.healTween = tweens[0], .damageTween = tweens[1], .deathTween = tweens[2]});
    });
    auto scales = [&parts] {
        return std::vector<float>{parts[0]->LocalScale().x, parts[1]->LocalScale().x,
                                  parts[2]->LocalScale().x};
    };
    h.ApplyDamage(3);
    // 0.15 s outlasts the 0.1 s duration, so the tween has reached its end value.
    app->StepSeconds(0.15f);
    EXPECT_EQ(scales(), (std::vector<float>{1, 3, 1})) << "the damage tween played to its end";
    h.ApplyHeal(1);
    app->StepSeconds(0.15f);
    EXPECT_EQ(scales(), (std::vector<float>{2, 3, 1}));
    // The damage part already rests at 3, so it goes back to 1 first; otherwise the last check
    // could not tell whether the damage tween played again.
    parts[1]->SetLocalScale(Vec3(1));
    h.ApplyDamage(100);
    app->StepSeconds(0.15f);
    EXPECT_EQ(scales(), (std::vector<float>{2, 3, 0})) << "a lethal hit plays the damage and the death tween";
}

TEST_F(HealthViewsTest, BurstsComeFromThePoolAtTheSpawnPointForEachEvent) {
    HealthComponent& h = Holder(10, 10, [this](SceneObject& o, HealthComponent& holder) {
        Transform& at = SceneObject::Create("Above", &o.GetTransform()).GetTransform();
        at.SetLocalPosition({0, 2, 0});
        auto& view = o.AddComponent<ChangeHealthVFXView>();
        view.Configure({.healthComponent = &holder});
        view.Configure({.healParticle = bursts[0],
                        .damageParticle = bursts[1],
                        .deathParticle = bursts[2],
                        .spawnPoint = &at});
    });
    // Collects burst names from the scene's root objects, and checks along the way that each is
    // active and at the expected point. Position errors therefore show up on every call, not just
    // in the name comparison.
    auto names = [] {
        std::vector<std::string> out;
        for (const auto& root : SceneManager::GetActiveScene().Roots())
            if (root->Name().find("Burst") != std::string::npos) {
                EXPECT_TRUE(root->ActiveSelf());
                EXPECT_EQ(root->GetTransform().Position(), Vec3(0, 3, 10));
                out.push_back(root->Name());
            }
        return out;
    };
    // The holder is already full, yet the heal still counts as an event and shows its burst.
    h.ApplyHeal(1);
    h.ApplyDamage(2);
    // 8 health is left, so this hit is lethal and gives two bursts, damage before death.
    h.ApplyDamage(50);
    EXPECT_EQ(names(), (std::vector<std::string>{"Test Heal Burst", "Test Damage Burst", "Test Damage Burst",
                                                 "Test Death Burst"}));
    // A view with only some bursts set shows only those.
    HealthComponent& quiet = Holder(10, 10, [this](SceneObject& o, HealthComponent& holder) {
        auto& view = o.AddComponent<ChangeHealthVFXView>();
        view.Configure({.healthComponent = &holder});
        view.Configure({.deathParticle = bursts[2]});
    });
    // This view has no spawn point, so its burst is expected at the holder itself. Moving the
    // holder to (0, 3, 10) lets the same position check serve both holders.
    quiet.GetTransform().SetPosition({0, 3, 10});
    quiet.ApplyHeal(1);
    quiet.ApplyDamage(1);
    // The four bursts belong to the first holder; the unset heal and damage bursts are skipped
    // without harm.
    EXPECT_EQ(names().size(), 4u);
    quiet.ApplyDamage(100);
    // The lethal hit adds one burst rather than two, since just the death burst is set.
    EXPECT_EQ(names().size(), 5u);
}

} // namespace
