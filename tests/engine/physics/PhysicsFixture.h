#pragma once
// Shared set-up of the physics tests: a headless app with an empty scene, a layer matrix where every pair
// collides, builders for the usual objects and a component that records the contacts its object receives.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/TestApp.h"

namespace physics_test {

class ContactRecorder : public engine::Component {
public:
    std::vector<engine::Ref<engine::Collider>> triggers;
    std::vector<engine::Collision> collisions;
    std::function<void(engine::Collider&)> onTrigger;
    std::function<void(const engine::Collision&)> onCollision;

protected:
    void OnTriggerEnter(engine::Collider& other) override {
        triggers.emplace_back(other);
        if (onTrigger) onTrigger(other);
    }
    void OnCollisionEnter(const engine::Collision& c) override {
        collisions.push_back(c);
        if (onCollision) onCollision(c);
    }
};

struct PhysicsTest : ::testing::Test {
    testing_support::TestApp app;

    void SetUp() override {
        // Physics starts with the project's layer matrix; these tests begin with every pair colliding.
        engine::Physics::ResetLayerCollisions();
        app.LoadEmptyScene("Tests/Physics");
    }
    void TearDown() override { engine::Physics::ResetLayerCollisions(); }

    engine::PhysicsWorld& World() {
        return engine::SceneManager::GetActiveScene().Service<engine::PhysicsWorld>();
    }

    /// A static ground box whose top face is at y = 0.
    engine::SceneObject& Ground(float size = 50.0f, int layer = 0) {
        auto& g = engine::SceneObject::Create("Ground");
        g.SetLayer(layer);
        g.GetTransform().SetPosition({0, -0.5f, 0});
        g.AddComponent<engine::BoxCollider>().SetSize({size, 1, size});
        return g;
    }
    engine::SceneObject& Ball(const engine::Vec3& at, float radius = 0.5f, bool body = true,
                              const std::string& name = "Ball") {
        auto& b = engine::SceneObject::Create(name);
        b.GetTransform().SetPosition(at);
        b.AddComponent<engine::SphereCollider>().SetRadius(radius);
        if (body) b.AddComponent<engine::Rigidbody>();
        return b;
    }
    engine::SceneObject& Box(const engine::Vec3& at, const engine::Vec3& size, bool trigger = false,
                             const std::string& name = "Box") {
        auto& b = engine::SceneObject::Create(name);
        b.GetTransform().SetPosition(at);
        auto& c = b.AddComponent<engine::BoxCollider>();
        c.SetSize(size);
        c.SetIsTrigger(trigger);
        return b;
    }
    /// Whole fixed steps through the real frame loop.
    void Steps(int n) { app.StepSeconds(n * engine::Time::fixedDeltaTime); }
};

} // namespace physics_test
