// Transforms reach the Bullet world once per change, not once per query: many queries between two steps cost
// one sync, and a query after any change (of an object, an ancestor, a scale) sees it.

#include <gtest/gtest.h>

#include "engine/core/FindObjects.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;
using physics_test::PhysicsTest;

namespace {

struct SyncScene : PhysicsTest {
    SceneObject* holder = nullptr; // a static collider under a moving parent
    SceneObject* wall = nullptr;
    SceneObject* ball = nullptr;
    void SetUp() override {
        PhysicsTest::SetUp();
        Ground();
        for (int i = 0; i < 20; ++i)
            Ball({static_cast<float>(i) * 2 - 20, 0.5f, -20}, 0.5f, true, "Shard");
        auto& h = SceneObject::Create("Holder");
        holder = &h;
        wall = &Box({0, 1, 5}, {1, 1, 1}, false, "Wall");
        wall->GetTransform().SetParent(&h.GetTransform());
        ball = &Ball({0, 1, 15}, 0.5f, true, "Target");
        ball->GetComponent<Rigidbody>()->SetIsKinematic(true);
        Steps(1);
    }
    std::string FirstHit(const Ray& ray) {
        RaycastHit hit;
        return Physics::Raycast(ray, hit, 100) ? hit.collider->GetObject().Name() : "";
    }
};

} // namespace

TEST_F(SyncScene, ManyQueriesBetweenStepsSyncOnce) {
    PhysicsWorld& w = World();
    const long before = w.SyncCount();
    const Ray ray({0, 1, -5}, {0, 0, 1});
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(FirstHit(ray), "Wall");
        EXPECT_TRUE(Physics::CheckSphere({0, 1, 5}, 0.2f));
        EXPECT_EQ(Physics::OverlapSphere({0, 1, 15}, 0.2f).size(), 1u);
        EXPECT_EQ(Physics::RaycastAll(ray, 100).size(), 2u);
    }
    // The step wrote the dynamic bodies back: the first query looks, the other 199 do not.
    EXPECT_LE(w.SyncCount() - before, 1);

    // Frames of steps and queries: one sync per step, however many queries.
    const long syncs = w.SyncCount(), steps = w.StepCount();
    for (int frame = 0; frame < 10; ++frame) {
        app.Step();
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(FirstHit(ray), "Wall");
    }
    ASSERT_GT(w.StepCount() - steps, 5);
    EXPECT_LE(w.SyncCount() - syncs, w.StepCount() - steps);
}

TEST_F(SyncScene, AQueryAfterAnyChangeSeesIt) {
    const Ray ray({0, 1, -5}, {0, 0, 1});
    ASSERT_EQ(FirstHit(ray), "Wall");

    // The wall's parent moves: the wall goes with it, though its own transform was never touched.
    holder->GetTransform().SetPosition({0, 10, 0});
    EXPECT_EQ(FirstHit(ray), "Target");
    EXPECT_TRUE(Physics::CheckSphere({0, 11, 5}, 0.2f));

    holder->GetTransform().SetPosition({0, 0, 0});
    EXPECT_EQ(FirstHit(ray), "Wall");

    // A body moved by hand between two queries is a teleport the next query sees.
    ball->GetTransform().SetPosition({0, 1, 2});
    EXPECT_EQ(FirstHit(ray), "Target");

    // Scale through an ancestor rebuilds the shape: the wall grows to reach the ray above it.
    ball->GetTransform().SetPosition({0, 1, 15});
    const Ray high({0, 2.2f, -5}, {0, 0, 1});
    EXPECT_EQ(FirstHit(high), "");
    holder->GetTransform().SetLocalScale({1, 1.5f, 1});
    EXPECT_EQ(FirstHit(high), "Wall");
}

TEST_F(SyncScene, NothingMovedNothingSynced) {
    PhysicsWorld& w = World();
    // Every body asleep or kinematic and nothing touched: steps and queries find nothing to take in.
    for (Rigidbody* b : FindObjectsOfType<Rigidbody>())
        b->Sleep();
    Steps(1);
    (void)Physics::Raycast(Ray({0, 1, -5}, {0, 0, 1}));
    const long before = w.SyncCount();
    Steps(3);
    for (int i = 0; i < 10; ++i)
        (void)Physics::Raycast(Ray({0, 1, -5}, {0, 0, 1}));
    EXPECT_EQ(w.SyncCount(), before);
}
