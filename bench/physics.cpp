// 300 dynamic boxes and 30 spheres falling onto a ground box for 5 s of simulated time, stepped through our
// physics layer (transform sync, write-back to the scene objects, contact reporting), against the same
// bodies driven through Bullet's own API in the same run.

#include "bench/RatioReporter.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/app/App.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

constexpr int kBoxes = 300;
constexpr int kSpheres = 30;
constexpr float kStep = 0.02f;
constexpr int kSteps = 250; // 5 s
constexpr float kSimulatedSeconds = kStep * kSteps;
// Several iterations each (the results vary with the load on the machine), timed by thread CPU time.
constexpr double kMinTime = 2.0;
constexpr const char* kLayerRun = "BM_PhysicsLayer/min_time:2.000/manual_time";
constexpr const char* kBulletRun = "BM_BulletDirect/min_time:2.000/manual_time";

struct Placement {
    engine::Vec3 position;
    engine::Quat rotation;
    bool sphere;
};

// The same starting poses for both sides: a loose grid of boxes in three layers, spheres above them.
std::vector<Placement> Placements() {
    std::vector<Placement> out;
    for (int i = 0; i < kBoxes; ++i) {
        int x = i % 10, z = (i / 10) % 10, y = i / 100;
        engine::Vec3 p{(x - 4.5f) * 1.6f, 2.0f + y * 2.5f, (z - 4.5f) * 1.6f};
        out.push_back({p, engine::math::Euler(i * 7.0f, i * 13.0f, i * 3.0f), false});
    }
    for (int i = 0; i < kSpheres; ++i) {
        engine::Vec3 p{(i % 6 - 2.5f) * 2.0f, 12.0f + (i / 6) * 1.5f, (i / 6 - 2.0f) * 2.0f};
        out.push_back({p, engine::Quat(1, 0, 0, 0), true});
    }
    return out;
}

// The thread's own CPU time: the machine may be busy with other work, and only this thread's work counts.
double ThreadSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + ts.tv_nsec * 1e-9;
}

engine::App& TheApp() {
    static std::unique_ptr<engine::App> app = [] {
        engine::AppOptions o;
        o.headless = true;
        o.seed = 1;
        auto a = std::make_unique<engine::App>(o);
        engine::SceneRegistry::Register("Bench/Physics", [](engine::Scene&) {});
        return a;
    }();
    return *app;
}

engine::PhysicsWorld& BuildLayerScene() {
    TheApp();
    engine::SceneManager::LoadSceneImmediate("Bench/Physics");
    auto& ground = engine::SceneObject::Create("Ground");
    ground.GetTransform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<engine::BoxCollider>().SetSize({40, 1, 40});
    for (const Placement& pl : Placements()) {
        auto& o = engine::SceneObject::Create(pl.sphere ? "Sphere" : "Box");
        o.GetTransform().SetPosition(pl.position);
        o.GetTransform().SetRotation(pl.rotation);
        if (pl.sphere)
            o.AddComponent<engine::SphereCollider>().SetRadius(0.5f);
        else
            o.AddComponent<engine::BoxCollider>();
        o.AddComponent<engine::Rigidbody>();
    }
    return engine::SceneManager::GetActiveScene().Service<engine::PhysicsWorld>();
}

void BM_PhysicsLayer(benchmark::State& state) {
    for (auto _ : state) {
        engine::PhysicsWorld& world = BuildLayerScene();
        double start = ThreadSeconds();
        for (int i = 0; i < kSteps; ++i)
            world.Step(kStep);
        benchmark::ClobberMemory();
        state.SetIterationTime(ThreadSeconds() - start);
    }
}
BENCHMARK(BM_PhysicsLayer)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(kMinTime);

struct BulletScene {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    btBoxShape groundShape{btVector3(20, 0.5f, 20)};
    btBoxShape boxShape{btVector3(0.5f, 0.5f, 0.5f)};
    btSphereShape sphereShape{0.5f};
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<btTransform> poses;

    BulletScene() {
        world.setGravity(btVector3(0, -9.81f, 0));
        world.getDispatchInfo().m_deterministicOverlappingPairs = true;
        btTransform g;
        g.setIdentity();
        g.setOrigin(btVector3(0, -0.5f, 0));
        btRigidBody::btRigidBodyConstructionInfo gi(0, nullptr, &groundShape);
        gi.m_startWorldTransform = g;
        bodies.push_back(std::make_unique<btRigidBody>(gi));
        world.addRigidBody(bodies.back().get());
        for (const Placement& pl : Placements()) {
            btCollisionShape* shape = pl.sphere ? static_cast<btCollisionShape*>(&sphereShape) : &boxShape;
            btVector3 inertia;
            shape->calculateLocalInertia(1, inertia);
            btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, shape, inertia);
            info.m_startWorldTransform =
                btTransform(btQuaternion(pl.rotation.x, pl.rotation.y, pl.rotation.z, pl.rotation.w),
                            btVector3(pl.position.x, pl.position.y, pl.position.z));
            info.m_angularDamping = 0.05f;
            bodies.push_back(std::make_unique<btRigidBody>(info));
            world.addRigidBody(bodies.back().get());
        }
        poses.resize(bodies.size());
    }
    ~BulletScene() {
        for (auto& b : bodies)
            world.removeRigidBody(b.get());
    }
};

void BM_BulletDirect(benchmark::State& state) {
    for (auto _ : state) {
        auto scene = std::make_unique<BulletScene>();
        double start = ThreadSeconds();
        for (int i = 0; i < kSteps; ++i) {
            scene->world.stepSimulation(kStep, 0, kStep);
            // A game reads every pose back to draw it.
            for (std::size_t b = 0; b < scene->bodies.size(); ++b)
                scene->poses[b] = scene->bodies[b]->getWorldTransform();
        }
        benchmark::DoNotOptimize(scene->poses.data());
        benchmark::ClobberMemory();
        state.SetIterationTime(ThreadSeconds() - start);
    }
}
BENCHMARK(BM_BulletDirect)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(kMinTime);

} // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter;
    if (!bench::RunAll(argc, argv, reporter)) return 1;
    double ms = reporter.Time(kLayerRun);
    // Per second of this thread's CPU time, which is wall time on an otherwise idle core.
    if (ms > 0) std::printf("simulated seconds per wall second: %.1f\n", kSimulatedSeconds / (ms / 1000.0));
    reporter.PrintRatio("physics_layer_vs_bullet", kLayerRun, kBulletRun, 1.25);
    return 0;
}
