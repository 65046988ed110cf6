// Two handlers of breakable objects in an empty scene: a falling breakable that lands on the ground hard
// enough breaks whatever its health (a soft touch or landing on something else does not), then loses its
// body and sets its bottom objects on the ground below; and random colours drawn from a list.

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "Gearbox/HealthSystem/HealthComponent.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Instantiator.h"
#include "engine/parts/PrimitivePart.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/run/DestructedOnGround.h"
#include "game/run/DestructibleObject.h"
#include "game/run/DestructibleObjectInstaller.h"
#include "game/run/Ground.h"
#include "game/run/HealthOverrider.h"
#include "game/run/RandomColorGenerator.h"
#include "tests/support/TestApp.h"

using engine::Vec3;

namespace {

// Drops a breakable box onto a floor and watches whether the landing breaks it, then checks
// separately that colours are handed out from a list. Floor and Drop build the scene in code, so a
// test can vary the kind of floor, the height and the impulse needed. The box has far more health
// than a landing should have to use up, which makes a break the work of the ground handler. A test
// lays the floor before the drop and then steps the app until the box has landed.
class GroundAndColourHandlersTest : public ::testing::Test {
protected:
    void SetUp() override { app.LoadEmptyScene(); }

    static void Floor(bool ground, float y = 0) {
        auto& floor = engine::SceneObject::Create(ground ? "Ground" : "Shelf");
        // The box collider is 1 high and centred half a unit lower, so its top surface lies
        // exactly at y.
        floor.GetTransform().SetPosition({0, y - 0.5f, 0});
        floor.AddComponent<engine::BoxCollider>().SetSize({20, 1, 20});
        // This component is what separates the two floors for the box; their shape and position
        // are the same.
        if (ground) floor.AddComponent<Ground>();
    }

    struct Falling {
        DestructibleObject* object;
        engine::Transform* bottom;
    };
    /// A breakable box of health 1000 with its own body, dropped from `height`.
    static Falling Drop(float height, float minImpulse = 0.5f) {
        auto& root = engine::SceneObject::Create("Falling Gift");
        // Inactive while it is put together, so the body and the handlers start only once they are
        // configured and injected.
        root.SetActive(false);
        root.GetTransform().SetPosition({0, height, 0});
        root.AddComponent<DestructibleObjectInstaller>();
        root.AddComponent<Gearbox::HealthSystem::HealthComponent>();
        root.AddComponent<HealthOverrider>().Configure({.health = 1000});
        // Half a unit across, so a box at rest on a floor at 0 has its centre at 0.25.
        root.AddComponent<engine::BoxCollider>().SetSize(Vec3(0.5f));
        root.AddComponent<engine::Rigidbody>();
        auto& bottom = engine::SceneObject::Create("Stain", &root.GetTransform());
        // Set off the ground and turned by 40 degrees on purpose: the test can then tell that both
        // height and rotation were corrected.
        bottom.GetTransform().SetLocalPosition({0.2f, -0.1f, 0});
        bottom.GetTransform().SetLocalEulerAngles({0, 40, 0});
        root.AddComponent<DestructedOnGround>().Configure(
            {.bottomObjects = {bottom.GetTransform()}, .minImpulse = minImpulse});
        auto& object = root.AddComponent<DestructibleObject>();
        engine::Instantiator::InjectHierarchy(root);
        root.SetActive(true);
        // Called after activation and before the first step, so the box has its health before it
        // can land.
        object.InitWithCopy({});
        return {&object, &bottom.GetTransform()};
    }

    testing_support::TestApp app;
};

} // namespace

TEST_F(GroundAndColourHandlersTest, LandingOnTheGroundHardEnoughBreaksItWhateverItsHealth) {
    Floor(true);
    const Falling f = Drop(2);
    // Starts at a value the event would not give, so a break that raises no event is noticed.
    float velocity = -1;
    // The speed is read inside the handler, to show that it is already set when the event is
    // raised.
    f.object->onDestructed.SubscribeUnowned([&] { velocity = f.object->DestructedVelocity(); });
    ASSERT_TRUE(app.StepUntil([&] { return f.object->IsDestructed(); }, 2.0f));
    EXPECT_FLOAT_EQ(velocity, 5) << "the landing's own speed setting, not the fall's";
    EXPECT_EQ(f.object->GetComponent<engine::Rigidbody>(), nullptr) << "it loses its body";
    EXPECT_NEAR(f.bottom->Position().y, 0, 1e-3f) << "its bottom lies on the ground";
    EXPECT_NEAR(glm::length(glm::eulerAngles(f.bottom->Rotation())), 0, 1e-3f);
}

TEST_F(GroundAndColourHandlersTest, ASoftTouchOrAnotherFloorDoesNotBreakIt) {
    struct Case {
        bool ground;
        float height, minImpulse;
    };
    // The first case repeats the fall that breaks the box on the ground, changing just the floor.
    // In the second the underside starts at 0.3 - 0.25 = 0.05 above the ground, and the touch
    // stays far below an impulse of 100.
    for (const Case& c : {Case{false, 2, 0.5f}, Case{true, 0.3f, 100}}) {
        // Loads a new empty scene so that the floor and box of the previous case are gone.
        app.LoadEmptyScene();
        Floor(c.ground);
        const Falling f = Drop(c.height, c.minImpulse);
        app.StepSeconds(1.5f);
        // Shows that the box really reached the floor; without this, an unbroken box could simply
        // still be falling.
        EXPECT_NEAR(f.object->GetTransform().Position().y, 0.25f, 0.05f) << "it landed";
        EXPECT_FALSE(f.object->IsDestructed()) << (c.ground ? "a touch below the impulse" : "not the ground");
    }
}

TEST_F(GroundAndColourHandlersTest, RandomColoursComeFromTheList) {
    engine::Random::InitState(4);
    const std::vector<engine::Color> colours = {
        engine::Color::FromHex(0xFF0000), engine::Color::FromHex(0x00FF00), engine::Color::FromHex(0x0000FF)};
    auto& root = engine::SceneObject::Create("Gifts");
    std::vector<engine::Ref<engine::MeshRenderer>> renderers;
    // The renderers start white, a colour outside the list, so one that the generator passed over
    // fails the check below.
    for (int i = 0; i < 30; ++i)
        renderers.emplace_back(
            engine::PrimitivePart::Add(root.GetTransform(), {.color = engine::Color::White()}));
    root.AddComponent<RandomColorGenerator>().Configure({.colors = colours, .objects = renderers});
    // The colours are read after a step, which lets the generator run first.
    app.Step();
    std::set<std::tuple<float, float, float>> seen;
    for (const auto& r : renderers) {
        const engine::Color c = r->GetMaterial().GetColor();
        EXPECT_NE(std::find(colours.begin(), colours.end(), c), colours.end());
        // Stored as a tuple because a set needs an ordering, which tuples of floats bring with
        // them.
        seen.insert({c.r, c.g, c.b});
    }
    // The chance that thirty even draws miss a given colour is (2/3)^30, about 5 in a million, and
    // the fixed seed keeps the outcome the same on each run.
    EXPECT_EQ(seen.size(), colours.size()) << "every colour is drawn over thirty renderers";
}
