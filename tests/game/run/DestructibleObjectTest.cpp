// A breakable object built by hand in an empty scene, without a catalogue: the overriders give its health
// and returned damage, a break switches its looks, turns its trigger off and raises the parts before the
// break, a hit at speed 0 lets the pieces fall without a push, and the upwards modifier is drawn between
// the two ends of its range whichever comes first.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Gearbox/HealthSystem/HealthComponent.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Instantiator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/run/DamageOverrider.h"
#include "game/run/DestructedObjectSetupper.h"
#include "game/run/DestructibleObject.h"
#include "game/run/DestructibleObjectInstaller.h"
#include "game/run/DestructionContainer.h"
#include "game/run/HealthOverrider.h"
#include "tests/support/TestApp.h"

using engine::Vec3;

namespace {

// Assembles a breakable object from its components, hits it through TryDestruct and watches the
// events, looks and pieces that result. Build returns pointers to the parts a test inspects; the
// scene owns them, so they hold only while it is loaded. InitWithCopy comes before the first hit,
// and a hit reports its returned damage through the last argument. The final test needs no scene,
// as it checks just the random draw within a range.
struct Built {
    DestructibleObject* object = nullptr;
    engine::SceneObject* intact = nullptr;
    engine::SceneObject* broken = nullptr;
    engine::BoxCollider* trigger = nullptr;
};

// `pieces` shards in one variant (none: a container without variants).
Built Build(int pieces, float health = 3, float damage = 2) {
    auto& root = engine::SceneObject::Create("Breakable");
    // Kept inactive until the components are configured and injected, so that none of them becomes
    // active half built.
    root.SetActive(false);
    root.AddComponent<DestructibleObjectInstaller>();
    root.AddComponent<Gearbox::HealthSystem::HealthComponent>();
    root.AddComponent<HealthOverrider>().Configure({.health = health});
    root.AddComponent<DamageOverrider>().Configure({.damage = damage});
    auto& trigger = root.AddComponent<engine::BoxCollider>();
    trigger.SetIsTrigger(true);
    auto& intact = engine::SceneObject::Create("Intact", &root.GetTransform());
    auto& broken = engine::SceneObject::Create("Broken Look", &root.GetTransform());
    auto& container =
        engine::SceneObject::Create("Pieces", &root.GetTransform()).AddComponent<DestructionContainer>();
    std::vector<DestructedObject> variants;
    if (pieces > 0) {
        auto& variant = engine::SceneObject::Create("Variant", &container.GetTransform());
        for (int i = 0; i < pieces; ++i) {
            auto& piece = engine::SceneObject::Create("Piece", &variant.GetTransform());
            // The shards are 0.1 wide and 0.1 apart, so they stand side by side without
            // overlapping.
            piece.GetTransform().SetLocalPosition({0.1f * static_cast<float>(i), 1, 0});
            piece.AddComponent<engine::Rigidbody>();
            piece.AddComponent<engine::BoxCollider>().SetSize(Vec3(0.1f));
        }
        // The parts are gathered while the shards are still children of the variant; a break moves
        // them to the top of the scene.
        variants.emplace_back(DestructedObject::Values{
            .root = variant, .parts = DestructedObjectSetupper::SetupParts(variant)});
        // The variant stays hidden until a break needs its pieces.
        variant.SetActive(false);
    }
    container.Configure({.destructedObjects = variants});
    auto& object = root.AddComponent<DestructibleObject>();
    object.Configure({.container = container,
                      .trigger = trigger,
                      .layerWhenDestructed = engine::LayerMask::Of(11),
                      .enableOnDestructed = {broken},
                      .disableOnDestructed = {intact}});
    // Injection has to follow the last AddComponent, or the object added just above would miss its
    // dependencies, and it precedes activation.
    engine::Instantiator::InjectHierarchy(root);
    root.SetActive(true);
    return {&object, &intact, &broken, &trigger};
}

class DestructibleObjectTest : public ::testing::Test {
protected:
    void SetUp() override { app.LoadEmptyScene(); }
    testing_support::TestApp app;
};

} // namespace

TEST_F(DestructibleObjectTest, OverridersGiveHealthAndReturnedDamageWithoutACatalogue) {
    Built b = Build(4, 3, 2);
    // The data asks for 6 where the overrider holds 3, so the maximum of 3 below shows which of
    // them wins.
    DestructibleObjectData data(DestructibleObjectType::Bottle, 6);
    b.object->InitWithCopy(data);
    EXPECT_FLOAT_EQ(b.object->Health()->MaxHealth(), 3);
    EXPECT_TRUE(b.intact->ActiveSelf());
    EXPECT_FALSE(b.broken->ActiveSelf());
    std::vector<std::string> events;
    // The handlers hold references to locals of this test, so these events must not be raised
    // after it returns.
    b.object->onDamaged.SubscribeUnowned([&] { events.push_back("damaged"); });
    b.object->onDestructedParts.SubscribeUnowned([&](const auto&) { events.push_back("parts"); });
    b.object->onDestructed.SubscribeUnowned([&] { events.push_back("destructed"); });
    float back = 0;
    // The fourth argument is the damage: 1 of 3 leaves 2, and the next hit of 2 uses up exactly
    // the rest.
    EXPECT_FALSE(b.object->TryDestruct({0, 1, 0}, 1, 5, 1, back));
    EXPECT_FLOAT_EQ(back, 2);
    // Reset so that the next check cannot pass on the value left by the first hit.
    back = 0;
    EXPECT_TRUE(b.object->TryDestruct({0, 1, 0}, 1, 5, 2, back)) << "damage equal to what is left breaks it";
    EXPECT_FLOAT_EQ(back, 2) << "the breaking hit returns its damage too";
    // "damaged" appears once, for the first hit; the breaking hit raises the other two events
    // instead.
    EXPECT_EQ(events, (std::vector<std::string>{"damaged", "parts", "destructed"}));
    EXPECT_FLOAT_EQ(b.object->DestructedVelocity(), 5);
    EXPECT_FALSE(b.trigger->Enabled());
    EXPECT_FALSE(b.intact->ActiveSelf());
    EXPECT_TRUE(b.broken->ActiveSelf());
    // Broken once: another hit in the same step is no hit at all.
    EXPECT_FALSE(b.object->TryDestruct({0, 1, 0}, 1, 5, 100, back));
    EXPECT_FLOAT_EQ(back, 0);
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(DestructibleObjectTest, WithoutVariantsItStillBreaksButHasNoParts) {
    // With no pieces the container gets an empty list of variants; the looks and the trigger must
    // switch all the same.
    Built b = Build(0);
    b.object->InitWithCopy({});
    int parts = 0, destructed = 0;
    b.object->onDestructedParts.SubscribeUnowned([&](const auto&) { ++parts; });
    b.object->onDestructed.SubscribeUnowned([&] { ++destructed; });
    float back = 0;
    EXPECT_TRUE(b.object->TryDestruct({0, 0, 0}, 1, 5, 10, back));
    EXPECT_EQ(parts, 0);
    EXPECT_EQ(destructed, 1);
    EXPECT_FALSE(b.trigger->Enabled());
    EXPECT_TRUE(b.broken->ActiveSelf());
}

TEST_F(DestructibleObjectTest, AHitAtSpeedZeroLetsThePiecesFallWithoutAPush) {
    Built b = Build(5);
    b.object->InitWithCopy({});
    std::vector<DestructedPart> parts;
    // The list is copied, so the pieces can be examined after the call that raised the event.
    b.object->onDestructedParts.SubscribeUnowned([&](const auto& p) { parts = p; });
    float back = 0;
    // A speed of 0 with damage 10 against health 3: the object breaks, but the hit has no motion
    // to pass on.
    ASSERT_TRUE(b.object->TryDestruct({0, 1, 0}, 1, 0, 10, back));
    ASSERT_EQ(parts.size(), 5u);
    for (const auto& part : parts) {
        // Checked before any step, so the zero velocity is what the break itself left and gravity
        // has not acted yet. The pieces must already be free bodies, solid, on the configured
        // layer and without a parent.
        EXPECT_FALSE(part.Rigid->IsKinematic());
        EXPECT_EQ(part.Rigid->GetObject().Layer(), 11);
        EXPECT_EQ(part.Rigid->GetTransform().Parent(), nullptr);
        EXPECT_NEAR(glm::length(part.Rigid->Velocity()), 0, 1e-5f);
        EXPECT_FALSE(part.Collider->IsTrigger());
    }
    // Ten steps of gravity turn the vertical speed negative, which a piece still held in place
    // would not show.
    app.Step(10);
    for (const auto& part : parts)
        EXPECT_LT(part.Rigid->Velocity().y, 0) << "falling";
}

TEST(DestructedObjectTest, RangesAreDrawnBetweenTheirEndsInEitherOrder) {
    engine::Random::InitState(9);
    for (const engine::Vec2 range : {engine::Vec2(0.1f, 0), engine::Vec2(0, 0.1f), engine::Vec2(2, -1)}) {
        const float low = std::min(range.x, range.y), high = std::max(range.x, range.y);
        // Each starts at the opposite end, so the first draw replaces both.
        float seenLow = high, seenHigh = low;
        for (int i = 0; i < 2000; ++i) {
            const float v = DestructedObject::DrawBetween(range);
            ASSERT_GE(v, low);
            ASSERT_LE(v, high);
            seenLow = std::min(seenLow, v);
            seenHigh = std::max(seenHigh, v);
        }
        // The draws must come within 5% of both ends. For (2, -1) the span is 3, so the lowest has
        // to be under -0.85 and the highest over 1.85. A draw stuck in the middle or at one end
        // would fail.
        EXPECT_LT(seenLow, low + (high - low) * 0.05f);
        EXPECT_GT(seenHigh, high - (high - low) * 0.05f);
    }
    // The default record's range is written (0.1, 0).
    EXPECT_EQ(DestructedObject().UpwardsModifierRange(), engine::Vec2(0.1f, 0));
}
