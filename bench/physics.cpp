// 300 dynamic boxes and 30 spheres falling onto a ground box for 5 s of simulated time, stepped through our
// physics layer (transform sync, write-back to the scene objects, contact reporting), against the same
// bodies driven through Bullet's own API in the same run.
//
// A second pair is a lane at game scale: 400 shards of broken bottles tumbling (not colliding with each
// other) while each of 30 balls makes a ground check and casts a shadow ray down every step, through our
// queries (which take changed transforms in once per step, not once per query) against the same queries
// asked of Bullet directly.

#include "bench/Clocks.h"
#include "bench/RatioReporter.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/app/App.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

constexpr int kBoxes = 300;
constexpr int kSpheres = 30;
constexpr float kStep = 0.02f;
constexpr int kSteps = 250; // 5 s
// 0.02 s times 250 steps is 5 s; main divides this by the measured time.
constexpr float kSimulatedSeconds = kStep * kSteps;
// Several iterations each (the results vary with the load on the machine), timed by thread CPU time.
constexpr double kMinTime = 2.0;
// The library builds a run's name from the function and the options set on BENCHMARK, with the
// minimum time to three decimals. main looks results up by these strings, so a change to kMinTime
// or UseManualTime must be made here too.
constexpr const char* kLayerRun = "BM_PhysicsLayer/min_time:2.000/manual_time";
constexpr const char* kBulletRun = "BM_BulletDirect/min_time:2.000/manual_time";

// A starting pose; sphere selects the shape, otherwise the body is a unit box.
struct Placement {
    engine::Vec3 position;
    engine::Quat rotation;
    bool sphere;
};

// The same starting poses for both sides: a loose grid of boxes in three layers, spheres above them.
std::vector<Placement> Placements() {
    std::vector<Placement> out;
    for (int i = 0; i < kBoxes; ++i) {
        // Ten by ten boxes per layer: i = 123 gives x 3, z 2, y 1, so the position is (-2.4, 4.5,
        // -4.0).
        int x = i % 10, z = (i / 10) % 10, y = i / 100;
        engine::Vec3 p{(x - 4.5f) * 1.6f, 2.0f + y * 2.5f, (z - 4.5f) * 1.6f};
        out.push_back({p, engine::math::Euler(i * 7.0f, i * 13.0f, i * 3.0f), false});
    }
    for (int i = 0; i < kSpheres; ++i) {
        // Rows of six, each row higher and further along z: i = 29 lands at (5, 18, 4). The lowest
        // row starts at 12, above the top box layer at 7.
        engine::Vec3 p{(i % 6 - 2.5f) * 2.0f, 12.0f + (i / 6) * 1.5f, (i / 6 - 2.0f) * 2.0f};
        out.push_back({p, engine::Quat(1, 0, 0, 0), true});
    }
    return out;
}

// Created on first use and kept until exit. The scene is registered with a builder that does
// nothing, so the Build functions below add all the objects themselves.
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

// Loads the scene again on each call, so each iteration starts from the same poses. The returned
// world belongs to the scene active now and has to be fetched anew after the next load.
engine::PhysicsWorld& BuildLayerScene() {
    TheApp();
    engine::SceneManager::LoadSceneImmediate("Bench/Physics");
    auto& ground = engine::SceneObject::Create("Ground");
    // The box is 1 high and centred at -0.5, which puts its top face at y = 0. It gets no
    // Rigidbody; its counterpart in BulletScene has mass 0.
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
        // The clock starts after the scene is built, so only the steps are timed.
        double start = bench::ThreadSeconds();
        for (int i = 0; i < kSteps; ++i)
            world.Step(kStep);
        benchmark::ClobberMemory();
        state.SetIterationTime(bench::ThreadSeconds() - start);
    }
}
// UseManualTime makes the library use the value given to SetIterationTime instead of its own
// clock.
BENCHMARK(BM_PhysicsLayer)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(kMinTime);

// A Bullet world set up as ours is, owning its bodies.
struct BulletWorld {
    // Declaration order matters: the dispatcher takes the config, and the world holds pointers to
    // all four objects above it. Members are destroyed in reverse, so the world goes before what
    // it points to.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btRigidBody>> bodies;

    BulletWorld() {
        world.setGravity(btVector3(0, -9.81f, 0));
        // Bullet then sorts the overlapping pairs before dispatching them, so the order of
        // contacts does not depend on how the pairs were cached.
        world.getDispatchInfo().m_deterministicOverlappingPairs = true;
    }
    // The world stores plain pointers to the bodies, and bodies is destroyed before world, so each
    // one is taken out first.
    ~BulletWorld() {
        for (auto& b : bodies)
            world.removeRigidBody(b.get());
    }
};

struct BulletScene : BulletWorld {
    // Bullet takes half extents: (20, 0.5, 20) is the 40 by 1 by 40 ground of BuildLayerScene. The
    // bodies share these shapes by pointer.
    btBoxShape groundShape{btVector3(20, 0.5f, 20)};
    btBoxShape boxShape{btVector3(0.5f, 0.5f, 0.5f)};
    btSphereShape sphereShape{0.5f};
    std::vector<btTransform> poses;

    BulletScene() {
        btTransform g;
        // A default-constructed btTransform is uninitialised, so the rotation must be set before
        // the origin is changed.
        g.setIdentity();
        g.setOrigin(btVector3(0, -0.5f, 0));
        // Mass 0 makes a body static in Bullet.
        btRigidBody::btRigidBodyConstructionInfo gi(0, nullptr, &groundShape);
        gi.m_startWorldTransform = g;
        bodies.push_back(std::make_unique<btRigidBody>(gi));
        world.addRigidBody(bodies.back().get());
        for (const Placement& pl : Placements()) {
            // The cast gives both branches a common type; pointers to two different shape classes
            // would not compile in one conditional.
            btCollisionShape* shape = pl.sphere ? static_cast<btCollisionShape*>(&sphereShape) : &boxShape;
            btVector3 inertia;
            // With the inertia left at zero Bullet would give the body no rotation from contacts,
            // and the boxes would not tumble.
            shape->calculateLocalInertia(1, inertia);
            btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, shape, inertia);
            // btQuaternion takes x, y, z, w, with w last.
            info.m_startWorldTransform =
                btTransform(btQuaternion(pl.rotation.x, pl.rotation.y, pl.rotation.z, pl.rotation.w),
                            btVector3(pl.position.x, pl.position.y, pl.position.z));
            // Bullet's own default is 0, so this has to be set for each body.
            info.m_angularDamping = 0.05f;
            bodies.push_back(std::make_unique<btRigidBody>(info));
            world.addRigidBody(bodies.back().get());
        }
        // Sized here, ground included, so the timed loop only copies and never allocates for the
        // poses.
        poses.resize(bodies.size());
    }
};

void BM_BulletDirect(benchmark::State& state) {
    for (auto _ : state) {
        auto scene = std::make_unique<BulletScene>();
        double start = bench::ThreadSeconds();
        for (int i = 0; i < kSteps; ++i) {
            // With zero substeps Bullet advances by exactly the given time in one step and carries
            // no remainder over, so 250 calls are 250 steps.
            scene->world.stepSimulation(kStep, 0, kStep);
            // A game reads every pose back to draw it.
            for (std::size_t b = 0; b < scene->bodies.size(); ++b)
                scene->poses[b] = scene->bodies[b]->getWorldTransform();
        }
        // Makes the copied poses count as used; otherwise the read-back could be optimised away.
        benchmark::DoNotOptimize(scene->poses.data());
        benchmark::ClobberMemory();
        state.SetIterationTime(bench::ThreadSeconds() - start);
    }
}
BENCHMARK(BM_BulletDirect)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(kMinTime);

// ---- a lane full of shards, queried every step ----

constexpr int kShards = 400;
constexpr int kQueryBalls = 30;
constexpr int kQuerySteps = 100; // 2 s
constexpr double kQueryMinTime = 1.0;
// Layers are bit positions: the Bullet side shifts 1 by them to get its filter groups and masks.
constexpr int kGroundLayer = 12, kBallLayer = 9, kShardLayer = 11;
constexpr float kShardHalf = 0.1f, kBallRadius = 0.3f;
// These must follow kQueryMinTime and the options of the lane benchmarks, as kLayerRun does for
// the first pair.
constexpr const char* kLayerQueries = "BM_ShardLaneLayer/min_time:1.000/manual_time";
constexpr const char* kBulletQueries = "BM_ShardLaneBullet/min_time:1.000/manual_time";

// Two layers of 20 by 10 shards, with i % 7 staggering the heights: i = 205 starts at (-2.7, 2.0,
// -2.7).
engine::Vec3 ShardStart(int i) {
    return {(i % 20 - 9.5f) * 0.6f, 1.0f + (i / 200) * 0.8f + (i % 7) * 0.1f, ((i / 20) % 10 - 4.5f) * 0.6f};
}
// Six columns by five rows at three heights: i = 10 starts at (2.25, 2.5, -1.5).
engine::Vec3 BallStart(int i) {
    return {(i % 6 - 2.5f) * 1.5f, 2.0f + (i % 3) * 0.5f, (i / 6 - 2.0f) * 1.5f};
}
// The ground check sits just under the ball; the shadow ray goes straight down from its centre.
constexpr float kGroundProbeDrop = kBallRadius + 0.05f, kGroundProbeRadius = 0.1f, kShadowLength = 20.0f;

// Borrowed pointers into the active scene, valid for one iteration, since the next one loads the
// scene again.
struct LaneLayerScene {
    engine::PhysicsWorld* world = nullptr;
    std::vector<engine::Transform*> balls;
};

LaneLayerScene BuildLaneLayerScene() {
    TheApp();
    engine::SceneManager::LoadSceneImmediate("Bench/Physics");
    engine::LayerCollisionMatrix matrix;
    // Shards still hit the ground but neither each other nor the balls. LaneBulletScene expresses
    // the same rules with shardMask and the balls' mask; change both together or the two sides
    // simulate different work.
    matrix.SetCollides(kShardLayer, kShardLayer, false);
    matrix.SetCollides(kShardLayer, kBallLayer, false);
    auto& ground = engine::SceneObject::Create("Ground");
    ground.SetLayer(kGroundLayer);
    ground.GetTransform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<engine::BoxCollider>().SetSize({40, 1, 40});
    for (int i = 0; i < kShards; ++i) {
        auto& o = engine::SceneObject::Create("Shard");
        o.SetLayer(kShardLayer);
        o.GetTransform().SetPosition(ShardStart(i));
        o.GetTransform().SetRotation(engine::math::Euler(i * 11.0f, i * 17.0f, i * 5.0f));
        // SetSize takes the full edge, 0.2, where Bullet's box takes the half extent kShardHalf.
        o.AddComponent<engine::BoxCollider>().SetSize(engine::Vec3(2 * kShardHalf));
        o.AddComponent<engine::Rigidbody>().SetMass(0.1f);
    }
    LaneLayerScene scene;
    for (int i = 0; i < kQueryBalls; ++i) {
        auto& o = engine::SceneObject::Create("Ball");
        o.SetLayer(kBallLayer);
        o.GetTransform().SetPosition(BallStart(i));
        o.AddComponent<engine::SphereCollider>().SetRadius(kBallRadius);
        o.AddComponent<engine::Rigidbody>();
        scene.balls.push_back(&o.GetTransform());
    }
    // Set through the static Physics interface, not on this scene, so BM_ShardLaneLayer resets it
    // when its loop is done.
    engine::Physics::SetLayerCollisions(matrix);
    scene.world = &engine::SceneManager::GetActiveScene().Service<engine::PhysicsWorld>();
    return scene;
}

void BM_ShardLaneLayer(benchmark::State& state) {
    const engine::LayerMask groundMask = engine::LayerMask::Of(kGroundLayer);
    // The ball layer is left out because the ray starts at a ball's centre and should report what
    // lies below, not a ball.
    const engine::LayerMask shadowMask = engine::LayerMask::Of(kGroundLayer, kShardLayer);
    int grounded = 0;
    for (auto _ : state) {
        LaneLayerScene scene = BuildLaneLayerScene();
        double start = bench::ThreadSeconds();
        for (int i = 0; i < kQuerySteps; ++i) {
            scene.world->Step(kStep);
            for (engine::Transform* ball : scene.balls) {
                engine::Vec3 p = ball->Position();
                // The probe centre is 0.35 below the ball's centre and its radius is 0.1, so it
                // reaches 0.15 below the ball's underside. A ball resting at y = 0.3 puts it at
                // -0.05, overlapping the ground. The bool adds 0 or 1 to the sum, which keeps the
                // query's result in use.
                grounded += scene.world->CheckSphere(p - engine::Vec3(0, kGroundProbeDrop, 0),
                                                     kGroundProbeRadius, groundMask);
                engine::RaycastHit hit;
                grounded += scene.world->Raycast(engine::Ray(p, {0, -1, 0}), hit, kShadowLength, shadowMask);
            }
        }
        benchmark::DoNotOptimize(grounded);
        state.SetIterationTime(bench::ThreadSeconds() - start);
    }
    // Done once after the last iteration; each BuildLaneLayerScene call sets the matrix again.
    engine::Physics::ResetLayerCollisions();
}
BENCHMARK(BM_ShardLaneLayer)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(kQueryMinTime);

// Turns Bullet's contact reporting into a yes or no answer, to match CheckSphere.
struct FirstContact : btCollisionWorld::ContactResultCallback {
    bool found = false;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet also reports points of shapes that are near but still apart, with a positive
        // distance; only touching or overlapping ones count.
        if (cp.getDistance() <= 0) found = true;
        return 0;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // After the first hit the remaining candidates are refused, which spares their
        // narrow-phase tests. The base call still applies the group and mask filter.
        return !found && ContactResultCallback::needsCollision(proxy);
    }
};

struct LaneBulletScene : BulletWorld {
    btBoxShape groundShape{btVector3(20, 0.5f, 20)};
    btBoxShape shardShape{btVector3(kShardHalf, kShardHalf, kShardHalf)};
    btSphereShape ballShape{kBallRadius};
    std::vector<btRigidBody*> balls;

    void Add(float mass, btCollisionShape* shape, const engine::Vec3& p, const engine::Quat& q, int layer,
             int mask) {
        btVector3 inertia(0, 0, 0);
        // A static body keeps zero inertia; the calculation is only needed for bodies that move.
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_startWorldTransform = btTransform(btQuaternion(q.x, q.y, q.z, q.w), btVector3(p.x, p.y, p.z));
        info.m_angularDamping = 0.05f;
        bodies.push_back(std::make_unique<btRigidBody>(info));
        // The group is the layer's bit and the mask the set of layers it accepts. Bullet pairs two
        // bodies only if each one's mask contains the other's group.
        world.addRigidBody(bodies.back().get(), 1 << layer, mask);
    }

    LaneBulletScene() {
        const int all = -1;
        // Clears bits 11 and 9 only. Bit 0 must stay set: ray and contact callbacks have Bullet's
        // default group, which is bit 0, and a shard whose mask lacked it would be missed by the
        // shadow rays.
        const int shardMask = ~((1 << kShardLayer) | (1 << kBallLayer));
        Add(0, &groundShape, {0, -0.5f, 0}, engine::Quat(1, 0, 0, 0), kGroundLayer, all);
        for (int i = 0; i < kShards; ++i)
            Add(0.1f, &shardShape, ShardStart(i), engine::math::Euler(i * 11.0f, i * 17.0f, i * 5.0f),
                kShardLayer, shardMask);
        for (int i = 0; i < kQueryBalls; ++i) {
            Add(1, &ballShape, BallStart(i), engine::Quat(1, 0, 0, 0), kBallLayer, ~(1 << kShardLayer));
            // Points at the body, not at the vector's slot, so it stays valid when bodies grows
            // and moves its unique_ptrs.
            balls.push_back(bodies.back().get());
        }
    }
};

void BM_ShardLaneBullet(benchmark::State& state) {
    int grounded = 0;
    // One shape serves all probes; only the collision object around it is made per query.
    btSphereShape probeShape(kGroundProbeRadius);
    for (auto _ : state) {
        auto scene = std::make_unique<LaneBulletScene>();
        double start = bench::ThreadSeconds();
        for (int i = 0; i < kQuerySteps; ++i) {
            scene->world.stepSimulation(kStep, 0, kStep);
            for (btRigidBody* ball : scene->balls) {
                btVector3 p = ball->getWorldTransform().getOrigin();
                // The probe is never added to the world: contactTest takes it as an argument, so
                // it does not affect the simulation.
                btCollisionObject probe;
                probe.setCollisionShape(&probeShape);
                probe.setWorldTransform(
                    btTransform(btQuaternion::getIdentity(), p - btVector3(0, kGroundProbeDrop, 0)));
                // Needs to be new for each ball, because found stays true once set and would block
                // later tests.
                FirstContact contact;
                contact.m_collisionFilterMask = 1 << kGroundLayer;
                scene->world.contactTest(&probe, contact);
                grounded += contact.found;
                btVector3 to = p - btVector3(0, kShadowLength, 0);
                // The callback takes the end points as well as rayTest, since it works out the hit
                // position from them.
                btCollisionWorld::ClosestRayResultCallback ray(p, to);
                ray.m_collisionFilterMask = (1 << kGroundLayer) | (1 << kShardLayer);
                scene->world.rayTest(p, to, ray);
                grounded += ray.hasHit();
            }
        }
        benchmark::DoNotOptimize(grounded);
        state.SetIterationTime(bench::ThreadSeconds() - start);
    }
}
BENCHMARK(BM_ShardLaneBullet)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(kQueryMinTime);

} // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter;
    if (!bench::RunAll(argc, argv, reporter)) return 1;
    // The run's time in milliseconds: 250 ms for the 5 simulated seconds would print 20.0. The
    // check below avoids dividing by zero when there is no time for the run.
    double ms = reporter.Time(kLayerRun);
    // Per second of this thread's CPU time, which is wall time on an otherwise idle core.
    if (ms > 0) std::printf("simulated seconds per wall second: %.1f\n", kSimulatedSeconds / (ms / 1000.0));
    reporter.PrintRatio("physics_layer_vs_bullet", kLayerRun, kBulletRun, 1.25);
    reporter.PrintRatio("physics_shard_lane_queries_vs_bullet", kLayerQueries, kBulletQueries, 1.5);
    return reporter.ExitCode();
}
