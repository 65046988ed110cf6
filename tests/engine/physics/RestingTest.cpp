// Bodies at rest on static colliders, and how hard bodies grip what they slide on.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;
using physics_test::PhysicsTest;

namespace {

/// How many times the narrowphase has refreshed the contact points between `body` and anything: Bullet ages
/// each kept point by one in every refresh.
int ContactAge(PhysicsWorld& world, const Rigidbody& body) {
    btDispatcher& dispatcher = *world.BulletWorld().getDispatcher();
    int age = 0;
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        const bool ours = manifold->getBody0()->getUserPointer() == &body ||
                          manifold->getBody1()->getUserPointer() == &body;
        for (int p = 0; ours && p < manifold->getNumContacts(); ++p)
            age = std::max(age, manifold->getContactPoint(p).getLifeTime());
    }
    return age;
}

Rigidbody& Crate(PhysicsTest& t, const Vec3& at) {
    auto& crate = t.Box(at, {0.4f, 0.1f, 0.4f}, false, "Crate");
    return crate.AddComponent<Rigidbody>();
}

} // namespace

TEST_F(PhysicsTest, ABodyAsleepOnStaticGroundCostsNoContactTestsUntilSomethingHitsIt) {
    Ground();
    Rigidbody& crate = Crate(*this, {0, 0.05f, 0});
    Steps(10);
    crate.Sleep();
    Steps(1);
    const int age = ContactAge(World(), crate);
    ASSERT_GT(age, 0) << "the crate lies on the ground";
    auto& recorder = crate.GetObject().AddComponent<physics_test::ContactRecorder>();
    Steps(20);
    EXPECT_TRUE(crate.IsSleeping());
    EXPECT_EQ(ContactAge(World(), crate), age) << "nobody tested the sleeping crate against the ground";
    EXPECT_TRUE(recorder.collisions.empty()) << "still touching: no new enter";

    // A ball dropped on it wakes it, and the ground holds it up again.
    Ball({0, 1.0f, 0}, 0.2f);
    Steps(30);
    EXPECT_FALSE(recorder.collisions.empty()) << "the ball hit it";
    EXPECT_GT(ContactAge(World(), crate), age) << "awake again, tested again";
    EXPECT_GT(crate.GetTransform().Position().y, 0.0f);
}

TEST_F(PhysicsTest, AStaticColliderMovedByHandIsMetWhereItStandsNow) {
    // A floor far off to the side, moved under a falling ball after the first steps: its bounds in the
    // broadphase must follow, or the ball falls through.
    auto& floor = Box({20, -0.5f, 0}, {4, 1, 4}, false, "Floor");
    Rigidbody& ball = *Ball({0, 2, 0}, 0.25f).GetComponent<Rigidbody>();
    Steps(5);
    floor.GetTransform().SetPosition({0, -0.5f, 0});
    Steps(100);
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.25f, 0.05f);
    RaycastHit hit;
    EXPECT_TRUE(World().Raycast(Ray({0, 5, 0}, {0, -1, 0}), hit));
}

TEST_F(PhysicsTest, AGrippierBodySlidesLessFarAndNoFrictionSlidesOn) {
    Ground();
    struct Case {
        float friction;
        float minDistance, maxDistance;
    };
    // Thrown at 3 units/s over the ground (friction 0.5): a slide ends after v² / (2 μ g), μ the product.
    const Case cases[] = {
        {Rigidbody::kDefaultFriction, 1.5f, 2.2f}, // μ 0.25: 1.83
        {1.2f, 0.6f, 0.95f},                       // μ 0.6: 0.76
        {0.0f, 5.5f, 6.5f},                        // two seconds at full speed
    };
    std::vector<Rigidbody*> crates;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        Rigidbody& crate = Crate(*this, {0, 0.05f, static_cast<float>(i) * 2});
        crate.SetFriction(cases[i].friction);
        EXPECT_EQ(crate.Friction(), cases[i].friction);
        crates.push_back(&crate);
    }
    Steps(5);
    for (Rigidbody* crate : crates)
        crate->SetVelocity({3, 0, 0});
    Steps(100);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].friction);
        const float distance = crates[i]->GetTransform().Position().x;
        EXPECT_GT(distance, cases[i].minDistance);
        EXPECT_LT(distance, cases[i].maxDistance);
    }
    Rigidbody& clamped = Crate(*this, {0, 1, 10});
    clamped.SetFriction(-1);
    EXPECT_EQ(clamped.Friction(), 0.0f) << "no friction pushes a body along";
}
