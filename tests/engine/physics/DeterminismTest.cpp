#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/Random.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;

namespace {

// Folds the exact bits of every float into one value, so any difference at all shows.
struct StateHash {
    std::uint64_t h = 1469598103934665603ull;
    void Add(float f) {
        std::uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        h = (h ^ bits) * 1099511628211ull;
    }
    void Add(const Vec3& v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
    void Add(const Quat& q) {
        Add(q.x);
        Add(q.y);
        Add(q.z);
        Add(q.w);
    }
};

// A fresh app and scene: a pile of boxes, spheres and capsules falls, a kinematic paddle sweeps through it
// and an explosion scatters it; contacts are counted into the hash as well.
std::uint64_t RunPile(float nudge) {
    testing_support::TestApp app;
    Physics::ResetLayerCollisions();
    app.LoadEmptyScene("Tests/Determinism");
    auto& ground = SceneObject::Create("Ground");
    ground.GetTransform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>().SetSize({30, 1, 30});
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 60; ++i) {
        auto& o = SceneObject::Create("Piece");
        o.GetTransform().SetPosition(
            {(i % 5) * 0.9f - 2 + (i == 7 ? nudge : 0), 1.0f + i * 0.6f, (i % 3) * 0.8f});
        o.GetTransform().SetEulerAngles({i * 11.0f, i * 7.0f, i * 5.0f});
        switch (i % 3) {
        case 0:
            o.AddComponent<BoxCollider>().SetSize({0.8f, 0.4f, 0.6f});
            break;
        case 1:
            o.AddComponent<SphereCollider>().SetRadius(0.35f);
            break;
        default:
            o.AddComponent<CapsuleCollider>().SetRadius(0.2f);
        }
        bodies.push_back(&o.AddComponent<Rigidbody>());
    }
    auto& paddle = SceneObject::Create("Paddle");
    paddle.GetTransform().SetPosition({-8, 0.5f, 0.8f});
    paddle.AddComponent<BoxCollider>().SetSize({0.5f, 1, 4});
    auto& paddleBody = paddle.AddComponent<Rigidbody>();
    paddleBody.SetIsKinematic(true);
    int contacts = 0;
    ground.AddComponent<physics_test::ContactRecorder>().onCollision = [&](const Collision&) { ++contacts; };

    PhysicsWorld& world = SceneManager::GetActiveScene().Service<PhysicsWorld>();
    for (int step = 0; step < 300; ++step) {
        if (step > 100 && step < 250) paddleBody.MovePosition(paddleBody.Position() + Vec3(0.1f, 0, 0));
        if (step == 200)
            for (Rigidbody* b : bodies)
                b->AddExplosionForce(20, {0, 0, 0}, 6, 1, ForceMode::Impulse);
        world.Step(0.02f);
    }
    StateHash hash;
    for (Rigidbody* b : bodies) {
        hash.Add(b->GetTransform().Position());
        hash.Add(b->GetTransform().Rotation());
        hash.Add(b->Velocity());
        hash.Add(b->AngularVelocity());
    }
    hash.Add(static_cast<float>(contacts));
    EXPECT_GT(contacts, 10);
    return hash.h;
}

} // namespace

TEST(PhysicsDeterminism, IdenticalRunsGiveBitIdenticalState) {
    const std::uint64_t first = RunPile(0);
    EXPECT_EQ(RunPile(0), first);
    // The hash does see a change as small as a hundredth of a unit in one starting position.
    EXPECT_NE(RunPile(0.01f), first);
}
