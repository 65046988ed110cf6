#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;
using physics_test::ContactRecorder;
using physics_test::PhysicsTest;

namespace {

// Drives its body along +Z at a fixed speed every fixed step, as a rolling ball is driven.
class Driver : public Component {
public:
    float speed = 10;

protected:
    void FixedUpdate() override {
        if (auto* rb = GetComponent<Rigidbody>()) rb->SetVelocity({0, 0, speed});
    }
};

} // namespace

TEST_F(PhysicsTest, DroppedSphereLandsWithOneCollisionEnterPushingItUp) {
    auto& ground = Ground();
    auto& groundLog = ground.AddComponent<ContactRecorder>();
    auto& ball = Ball({0, 3, 0});
    auto& ballLog = ball.AddComponent<ContactRecorder>();

    app.StepSeconds(3);

    EXPECT_NEAR(ball.GetTransform().Position().y, 0.5f, 0.02f);
    EXPECT_NEAR(ball.GetComponent<Rigidbody>()->Velocity().y, 0.0f, 0.05f);
    ASSERT_EQ(ballLog.collisions.size(), 1u);
    const Collision& hit = ballLog.collisions[0];
    EXPECT_EQ(hit.otherObject.Get(), &ground);
    EXPECT_EQ(hit.otherCollider.Get(), ground.GetComponent<Collider>());
    EXPECT_FALSE(hit.otherRigidbody);
    EXPECT_EQ(hit.thisCollider.Get(), ball.GetComponent<Collider>());
    EXPECT_GT(hit.impulse.y, 0.5f); // about m * v = 1 kg * 7 m/s at impact
    EXPECT_NEAR(hit.impulse.x, 0.0f, 1e-3f);
    ASSERT_FALSE(hit.contacts.empty());
    EXPECT_NEAR(hit.contacts[0].normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(hit.contacts[0].point.y, 0.0f, 0.1f); // found a little inside at 7 m/s

    // The ground sees the same contact from its side.
    ASSERT_EQ(groundLog.collisions.size(), 1u);
    EXPECT_EQ(groundLog.collisions[0].otherObject.Get(), &ball);
    EXPECT_LT(groundLog.collisions[0].impulse.y, 0.0f);
    EXPECT_NEAR(groundLog.collisions[0].contacts[0].normal.y, -1.0f, 1e-3f);
    EXPECT_TRUE(ballLog.triggers.empty());
}

TEST_F(PhysicsTest, BallDrivenThroughTriggerRowEntersEachOnceAndNotADisabledOne) {
    std::vector<SceneObject*> gates;
    std::vector<ContactRecorder*> gateLogs;
    for (int i = 0; i < 4; ++i) {
        auto& g = Box({0, 0, 4.0f + 4.0f * i}, {2, 2, 1}, true, "Gate" + std::to_string(i));
        gates.push_back(&g);
        gateLogs.push_back(&g.AddComponent<ContactRecorder>());
    }
    auto& ball = Ball({0, 0, 0});
    ball.GetComponent<Rigidbody>()->SetUseGravity(false);
    ball.AddComponent<Driver>();
    auto& ballLog = ball.AddComponent<ContactRecorder>();

    // Through the first two gates, then the third one's trigger is switched off ahead of the ball.
    app.StepUntil([&] { return ball.GetTransform().Position().z > 10.5f; }, 5);
    gates[2]->GetComponent<Collider>()->SetEnabled(false);
    app.StepUntil([&] { return ball.GetTransform().Position().z > 20.0f; }, 5);

    ASSERT_EQ(ballLog.triggers.size(), 3u);
    EXPECT_EQ(ballLog.triggers[0].Get(), gates[0]->GetComponent<Collider>());
    EXPECT_EQ(ballLog.triggers[1].Get(), gates[1]->GetComponent<Collider>());
    EXPECT_EQ(ballLog.triggers[2].Get(), gates[3]->GetComponent<Collider>());
    for (int i : {0, 1, 3}) {
        ASSERT_EQ(gateLogs[i]->triggers.size(), 1u) << "gate " << i;
        EXPECT_EQ(gateLogs[i]->triggers[0].Get(), ball.GetComponent<Collider>());
    }
    EXPECT_TRUE(gateLogs[2]->triggers.empty());
    // Triggers never push: the ball kept its speed and line, and no collision was raised.
    EXPECT_NEAR(ball.GetTransform().Position().x, 0.0f, 1e-4f);
    EXPECT_TRUE(ballLog.collisions.empty());
}

TEST_F(PhysicsTest, TriggerReenteredOnlyAfterLeaving) {
    auto& zone = Box({0, 0, 0}, {2, 2, 2}, true, "Zone");
    auto& zoneLog = zone.AddComponent<ContactRecorder>();
    auto& ball = Ball({0, 0, -3});
    auto* rb = ball.GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetVelocity({0, 0, 2});
    app.StepSeconds(1.5f); // inside, lingering
    EXPECT_EQ(zoneLog.triggers.size(), 1u);
    rb->SetVelocity({0, 0, 0});
    app.StepSeconds(0.5f);
    EXPECT_EQ(zoneLog.triggers.size(), 1u);
    rb->SetVelocity({0, 0, 4});
    app.StepSeconds(1.5f); // out the far side
    rb->SetVelocity({0, 0, -4});
    app.StepSeconds(1.5f); // and back in
    EXPECT_EQ(zoneLog.triggers.size(), 2u);
}

TEST_F(PhysicsTest, CompoundBodyReportsOnChildColliderAndBodyObject) {
    Ground();
    auto& root = SceneObject::Create("Cart");
    root.GetTransform().SetPosition({0, 2, 0});
    auto& rb = root.AddComponent<Rigidbody>();
    auto& rootLog = root.AddComponent<ContactRecorder>();
    auto& wheel = SceneObject::Create("Wheel", &root.GetTransform());
    wheel.GetTransform().SetLocalPosition({0, -0.5f, 0});
    wheel.AddComponent<SphereCollider>().SetRadius(0.5f);
    auto& wheelLog = wheel.AddComponent<ContactRecorder>();
    auto& top = SceneObject::Create("Top", &root.GetTransform());
    top.GetTransform().SetLocalPosition({0, 0.5f, 0});
    top.AddComponent<BoxCollider>().SetSize({1, 0.5f, 1});

    EXPECT_EQ(wheel.GetComponent<Collider>()->AttachedRigidbody(), &rb);
    EXPECT_EQ(rb.SolidColliders().size(), 2u);
    app.StepSeconds(2);

    // Resting on the wheel: its bottom (centre 0.5 below the root) touches the ground.
    EXPECT_NEAR(root.GetTransform().Position().y, 1.0f, 0.05f);
    ASSERT_EQ(wheelLog.collisions.size(), 1u);
    ASSERT_EQ(rootLog.collisions.size(), 1u);
    EXPECT_EQ(rootLog.collisions[0].thisCollider.Get(), wheel.GetComponent<Collider>());
    EXPECT_EQ(rootLog.collisions[0].otherObject->Name(), "Ground");
}

TEST_F(PhysicsTest, CallbackMayDestroyEitherSideAndLaterPairsOfTheDeadAreSkipped) {
    // Two balls reach one trigger in the same step; the trigger's first callback destroys itself.
    auto& zone = Box({0, 0, 0}, {4, 2, 1}, true, "Zone");
    int zoneHeard = 0; // the recorder itself is freed with the zone at the end of the frame
    zone.AddComponent<ContactRecorder>().onTrigger = [&](Collider&) {
        ++zoneHeard;
        SceneObject::Destroy(&zone);
    };
    std::vector<ContactRecorder*> ballLogs;
    for (float x : {-1.0f, 1.0f}) {
        auto& b = Ball({x, 0, -2});
        b.GetComponent<Rigidbody>()->SetUseGravity(false);
        b.GetComponent<Rigidbody>()->SetVelocity({0, 0, 5});
        ballLogs.push_back(&b.AddComponent<ContactRecorder>());
    }
    app.StepSeconds(1);
    // The zone heard of the first ball only; the balls never hear of a zone that was gone before their turn.
    EXPECT_EQ(zoneHeard, 1);
    EXPECT_EQ(ballLogs[0]->triggers.size() + ballLogs[1]->triggers.size(), 0u);
    EXPECT_EQ(World().ColliderCount(), 2u); // the zone left the world at once

    // A ball that destroys the ground it lands on, and itself, inside the callback.
    auto& ground = Ground();
    auto& ball = Ball({0, 2, 5});
    ball.AddComponent<ContactRecorder>().onCollision = [&](const Collision& c) {
        SceneObject::Destroy(c.otherObject.Get());
        SceneObject::Destroy(&ball);
    };
    Ref<SceneObject> groundRef(ground), ballRef(ball);
    app.StepSeconds(1.5f);
    EXPECT_FALSE(groundRef);
    EXPECT_FALSE(ballRef);
    app.StepSeconds(0.5f);
}

TEST_F(PhysicsTest, TriggerSwitchedOffInCallbackIsNotReachedAgainInThatStep) {
    // Like a bottle that breaks on the first of two balls arriving together.
    auto& zone = Box({0, 0, 0}, {4, 2, 1}, true, "Bottle");
    Collider* trigger = zone.GetComponent<Collider>();
    int hits = 0;
    std::vector<Ref<SceneObject>> balls;
    for (float x : {-1.0f, 1.0f}) {
        auto& b = Ball({x, 0, -2});
        b.GetComponent<Rigidbody>()->SetUseGravity(false);
        b.GetComponent<Rigidbody>()->SetVelocity({0, 0, 5});
        b.AddComponent<ContactRecorder>().onTrigger = [&, trigger](Collider& other) {
            if (&other != trigger) return;
            ++hits;
            trigger->SetEnabled(false);
        };
        balls.emplace_back(b);
    }
    app.StepSeconds(1);
    EXPECT_EQ(hits, 1);
}

TEST_F(PhysicsTest, CallbackMayChangeBodiesSafely) {
    Ground();
    auto& ball = Ball({0, 2, 0});
    auto* rb = ball.GetComponent<Rigidbody>();
    auto& log = ball.AddComponent<ContactRecorder>();
    log.onCollision = [&](const Collision&) {
        rb->SetIsKinematic(true);
        rb->SetMass(5);
        ball.GetComponent<SphereCollider>()->SetRadius(1.0f);
        ball.SetLayer(3);
    };
    app.StepSeconds(2);
    EXPECT_EQ(log.collisions.size(), 1u);
    EXPECT_TRUE(rb->IsKinematic());
    float y = ball.GetTransform().Position().y;
    app.StepSeconds(1);
    EXPECT_EQ(ball.GetTransform().Position().y, y); // kinematic: stays where it stopped
}

TEST_F(PhysicsTest, LayerMatrixAndLiveLayerChanges) {
    Ground(50, 9);
    Physics::IgnoreLayerCollision(8, 9);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    auto& ball = Ball({0, 3, 0});
    ball.SetLayer(8);
    app.StepSeconds(1.0f);
    EXPECT_LT(ball.GetTransform().Position().y, 0.0f); // fell through the ground

    // Back above the ground and onto a colliding layer while falling: it lands.
    ball.GetTransform().SetPosition({0, 3, 0});
    ball.GetComponent<Rigidbody>()->SetVelocity({0, 0, 0});
    app.StepSeconds(0.2f);
    ball.SetLayer(2);
    app.StepSeconds(2);
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.5f, 0.02f);

    // Matrix changes reach live pairs too: the resting ball drops once its layer stops colliding.
    Physics::IgnoreLayerCollision(2, 9);
    ball.GetComponent<Rigidbody>()->WakeUp();
    app.StepSeconds(1);
    EXPECT_LT(ball.GetTransform().Position().y, 0.0f);
}

TEST_F(PhysicsTest, StaticAndKinematicSolidsRaiseNoCollisions) {
    auto& floor = Ground();
    auto& floorLog = floor.AddComponent<ContactRecorder>();
    auto& plate = Box({0, 0.25f, 0}, {1, 0.5f, 1}, false, "Plate");
    plate.AddComponent<Rigidbody>().SetIsKinematic(true);
    auto& plateLog = plate.AddComponent<ContactRecorder>();
    app.StepSeconds(0.5f);
    EXPECT_TRUE(floorLog.collisions.empty());
    EXPECT_TRUE(plateLog.collisions.empty());
    // ...but a kinematic body still enters triggers.
    auto& zone = Box({0, 0.25f, 0}, {3, 1, 3}, true, "Zone");
    auto& zoneLog = zone.AddComponent<ContactRecorder>();
    app.StepSeconds(0.1f);
    ASSERT_EQ(zoneLog.triggers.size(), 1u);
    EXPECT_EQ(zoneLog.triggers[0].Get(), plate.GetComponent<Collider>());
}
