/*
 * Checks ray and sphere queries against small hand-placed scenes: which colliders a query returns,
 * where it meets them, and which ones a layer mask, a length limit or the trigger flag filters
 * out. The QueryScene tests share targets lined up along +Z, so one ray starting at z = -5 meets
 * them in a known order, while the other tests build their own objects on the plain fixture.
 * Several tests change a transform or an enabled state and query again with no physics step
 * between, so they also require queries to pick up pending changes by themselves.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;
using physics_test::PhysicsTest;

namespace {

// The targets stand at x = 0 and height 1, each on its own layer, so a mask can single one out or
// let the ray through to the next. Moving or resizing one shifts the distances expected in the
// tests below.
struct QueryScene : PhysicsTest {
    SceneObject* wall = nullptr; // layer 5, solid, front face at z = 4.5
    SceneObject* gate = nullptr; // layer 6, trigger, front face at z = 9.5
    SceneObject* ball = nullptr; // layer 7, body, front at z = 14.5
    void SetUp() override {
        PhysicsTest::SetUp();
        Ground();
        wall = &Box({0, 1, 5}, {1, 1, 1}, false, "Wall");
        wall->SetLayer(5);
        gate = &Box({0, 1, 10}, {1, 1, 1}, true, "Gate");
        gate->SetLayer(6);
        ball = &Ball({0, 1, 15}, 0.5f, true, "Target");
        ball->SetLayer(7);
        // Kinematic, so gravity could not pull the ball off the ray's line if a step were run.
        ball->GetComponent<Rigidbody>()->SetIsKinematic(true);
    }
};

} // namespace

TEST_F(QueryScene, RaycastHonoursMaskDistanceAndTriggerFlag) {
    struct Case {
        const char* what;
        LayerMask mask;
        float maxDistance;
        QueryTriggerInteraction triggers;
        const char* expected; // nullptr: no hit
        // Measured from the ray's origin at z = -5, not from the world origin: the wall's face at
        // 4.5 gives 9.5, the gate's at 9.5 gives 14.5, the ball's front at 14.5 gives 19.5. Not
        // read when no hit is expected.
        float distance;
    };
    const LayerMask all = LayerMask::Everything();
    const Case cases[] = {
        {"nearest of everything", all, Physics::kInfinity, QueryTriggerInteraction::Collide, "Wall", 9.5f},
        {"wall's layer masked out", ~LayerMask::Of(5), 100, QueryTriggerInteraction::Collide, "Gate", 14.5f},
        {"triggers ignored", ~LayerMask::Of(5), 100, QueryTriggerInteraction::Ignore, "Target", 19.5f},
        {"only the body's layer", LayerMask::Of(7), 100, QueryTriggerInteraction::Collide, "Target", 19.5f},
        {"too short", all, 9.4f, QueryTriggerInteraction::Collide, nullptr, 0},
        {"just long enough", all, 9.6f, QueryTriggerInteraction::Collide, "Wall", 9.5f},
        {"ground only, ray above it", LayerMask::Of(0), 100, QueryTriggerInteraction::Collide, nullptr, 0},
        {"empty mask", LayerMask::Nothing(), 100, QueryTriggerInteraction::Collide, nullptr, 0},
    };
    const Ray ray({0, 1, -5}, {0, 0, 1});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RaycastHit hit;
        bool found = Physics::Raycast(ray, hit, c.maxDistance, c.mask, c.triggers);
        // An ASSERT, because the checks below read hit.collider, which means nothing after a wrong
        // miss.
        ASSERT_EQ(found, c.expected != nullptr);
        if (!found) continue;
        EXPECT_EQ(hit.collider->GetObject().Name(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        // Holds because the direction has unit length: -5 + 9.5 puts the wall's hit back at z =
        // 4.5.
        EXPECT_NEAR(hit.point.z, -5 + c.distance, 1e-3f);
        // The normal faces back along the ray. This is true of the ball too, since the ray runs
        // through its centre.
        EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    }
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit, 100, LayerMask::Of(7)));
    EXPECT_EQ(hit.rigidbody.Get(), ball->GetComponent<Rigidbody>());
}

TEST_F(QueryScene, RaycastAllListsEveryHitNearestFirst) {
    auto hits = Physics::RaycastAll(Ray({0, 1, -5}, {0, 0, 1}));
    // The ground is not among them: the ray runs parallel to it, one unit above.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider->GetObject().Name(), "Wall");
    EXPECT_EQ(hits[1].collider->GetObject().Name(), "Gate");
    EXPECT_EQ(hits[2].collider->GetObject().Name(), "Target");
    EXPECT_EQ(Physics::RaycastAll(Ray({0, 1, -5}, {0, 0, 1}), 100, LayerMask::Everything(),
                                  QueryTriggerInteraction::Ignore)
                  .size(),
              2u);

    // Straight down through everything stacked under a point.
    auto down = Physics::RaycastAll(Ray({0, 10, 5}, {0, -1, 0}), 20);
    // The wall's top is at y = 1.5 and the ground at y = 0, both within the 20 units from y = 10.
    // The gate spans z 9.5 to 10.5, well clear of a ray at z = 5.
    ASSERT_EQ(down.size(), 2u);
    EXPECT_EQ(down[0].collider->GetObject().Name(), "Wall");
    EXPECT_EQ(down[1].collider->GetObject().Name(), "Ground");
    EXPECT_NEAR(down[1].point.y, 0.0f, 1e-3f);
    EXPECT_NEAR(down[1].normal.y, 1.0f, 1e-3f);
}

TEST_F(QueryScene, QueriesSeeMovedAndDisabledCollidersAtOnce) {
    const Ray ray({0, 1, -5}, {0, 0, 1});
    wall->GetTransform().SetPosition({0, 1, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    // The wall's centre is now at z = 2, so its face is at 1.5, which is 6.5 from the origin. No
    // step has run since the move.
    EXPECT_NEAR(hit.distance, 6.5f, 1e-3f);

    wall->SetActive(false);
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider->GetObject().Name(), "Gate");
    wall->SetActive(true);
    gate->GetComponent<Collider>()->SetEnabled(false);
    // Disabling just the collider component is enough to hide the gate, though its object stays
    // active. The reactivated wall and the ball remain.
    EXPECT_EQ(Physics::RaycastAll(ray).size(), 2u);
}

// Both colliders belong to the one body on the root, yet masks and hits must go by the child
// object that owns the shape.
TEST_F(PhysicsTest, RayHitsTheChildColliderOfACompoundBodyByItsOwnLayer) {
    auto& root = SceneObject::Create("Body");
    root.GetTransform().SetPosition({0, 5, 0});
    auto& rb = root.AddComponent<Rigidbody>();
    rb.SetUseGravity(false);
    auto& left = SceneObject::Create("Left", &root.GetTransform());
    left.GetTransform().SetLocalPosition({-2, 0, 0});
    left.AddComponent<SphereCollider>();
    left.SetLayer(3);
    auto& right = SceneObject::Create("Right", &root.GetTransform());
    right.GetTransform().SetLocalPosition({2, 0, 0});
    right.AddComponent<BoxCollider>();
    right.SetLayer(4);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({2, 10, 0}, {0, -1, 0}), hit));
    EXPECT_EQ(hit.collider.Get(), right.GetComponent<Collider>());
    // The hit names the child's collider but the root's body, as the child has no Rigidbody of its
    // own.
    EXPECT_EQ(hit.rigidbody.Get(), &rb);
    EXPECT_NEAR(hit.point.y, 5.5f, 1e-3f);
    // A ray along the row meets the left sphere first, unless only the right box's layer counts.
    ASSERT_TRUE(Physics::Raycast(Ray({-10, 5, 0}, {1, 0, 0}), hit));
    EXPECT_EQ(hit.collider.Get(), left.GetComponent<Collider>());
    ASSERT_TRUE(Physics::Raycast(Ray({-10, 5, 0}, {1, 0, 0}), hit, 100, LayerMask::Of(4)));
    EXPECT_EQ(hit.collider.Get(), right.GetComponent<Collider>());
    // The box is centred at x = 2 with half size 0.5, so its near face is at 1.5, 11.5 from x =
    // -10.
    EXPECT_NEAR(hit.distance, 11.5f, 1e-3f);

    // The body moves with its children.
    root.GetTransform().SetPosition({0, 7, 0});
    ASSERT_TRUE(Physics::Raycast(Ray({2, 10, 0}, {0, -1, 0}), hit));
    EXPECT_NEAR(hit.point.y, 7.5f, 1e-3f);
}

TEST_F(PhysicsTest, CheckSphereFindsTheGroundUnderARestingBall) {
    Ground(50, 9);
    auto& ball = Ball({0, 2, 0});
    ball.SetLayer(4);
    const LayerMask groundMask = LayerMask::Of(9);
    auto onGround = [&](LayerMask mask) {
        // The test sphere is as large as the ball but 0.1 lower. At rest the ball's centre is at y
        // = 0.5, so the sphere reaches down to -0.1 and cuts the ground.
        return Physics::CheckSphere(ball.GetTransform().Position() + Vec3(0, -0.1f, 0), 0.5f, mask);
    };
    EXPECT_FALSE(onGround(groundMask));
    // Falling the 1.5 units to the ground takes about 0.55 s; the rest is time to settle.
    app.StepSeconds(2);
    EXPECT_TRUE(onGround(groundMask));
    // The ball's own collider overlaps the test sphere: a ground mask must leave the ball's layer out.
    EXPECT_TRUE(onGround(LayerMask::Of(4)));
    EXPECT_FALSE(onGround(LayerMask::Of(1, 2, 3)));
    ball.GetTransform().SetPosition({0, 3, 0});
    // Lifted by hand, the ball has a test sphere that ends at y = 2.4, and the query must see that
    // without a step.
    EXPECT_FALSE(onGround(groundMask));
}

TEST_F(PhysicsTest, OverlapSphereListsEachColliderOnceAndSkipsTriggersOnRequest) {
    Ground();
    auto& body = SceneObject::Create("Pair");
    body.GetTransform().SetPosition({0, 1, 0});
    body.AddComponent<Rigidbody>().SetIsKinematic(true);
    // The centres are 1.2 apart with radius 0.5, so the two parts do not touch each other, yet
    // both lie within reach of the query.
    for (float x : {-0.6f, 0.6f}) {
        auto& part = SceneObject::Create("Part", &body.GetTransform());
        part.GetTransform().SetLocalPosition({x, 0, 0});
        part.AddComponent<SphereCollider>().SetRadius(0.5f);
    }
    Box({0, 1, 0}, {0.2f, 0.2f, 0.2f}, true, "Zone");
    Ball({10, 1, 0}, 0.5f, false, "FarAway");

    auto found = Physics::OverlapSphere({0, 1.2f, 0}, 1.0f);
    EXPECT_EQ(found.size(), 3u); // two parts and the zone; the ground is 0.2 out of reach
    auto solid =
        Physics::OverlapSphere({0, 1.2f, 0}, 1.0f, LayerMask::Everything(), QueryTriggerInteraction::Ignore);
    ASSERT_EQ(solid.size(), 2u);
    // The size alone would also be 2 if one part were listed twice.
    EXPECT_NE(solid[0].Get(), solid[1].Get());
    EXPECT_EQ(solid[0]->AttachedRigidbody(), body.GetComponent<Rigidbody>());
    // From y = 1 a radius of 2 reaches to y = -1, past the ground's surface.
    EXPECT_EQ(Physics::OverlapSphere({0, 1, 0}, 2.0f).size(), 4u); // the ground too now
    EXPECT_TRUE(Physics::OverlapSphere({0, 20, 0}, 1.0f).empty());
}
