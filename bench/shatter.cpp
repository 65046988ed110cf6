// The heaviest break the content can make: every bottle of the longest level's lines (every lane, the
// level configuration with the most objects a line, each a bottle of the last level, whose variants cut the
// most shards) breaking in the same step, and the following second of frames, through our layer (the real
// Bottle templates and handlers in a headless app: the break, the thrown shards under our physics, the
// coins, texts, sounds and the clearing timers) against the same shards, from the same state right after
// the break, driven through Bullet alone for the same physics steps.
//
// Also printed: the peak frame of our run (the break's frame or any after it) as a fraction of a 60 Hz
// frame.

#include "bench/Clocks.h"
#include "bench/RatioReporter.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "Gearbox/ObjectPool/ObjectPoolInstaller.h"
#include "Gearbox/WorldUI/WorldUIInstaller.h"
#include "Gearbox/WorldUI/WorldUIRenderer.h"
#include "engine/app/App.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/FindObjects.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Instantiator.h"
#include "engine/di/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/catalogues/DestructibleObjectsConfig.h"
#include "game/catalogues/LevelsContainer.h"
#include "game/run/DestructibleObject.h"
#include "game/run/Ground.h"
#include "game/run/GroundInstaller.h"
#include "game/scenes/GameProject.h"
#include "game/scenes/game/GameSceneConfig.h"
#include "game/scenes/templates/GameTemplates.h"
#include "game/scenes/templates/bottle/BottleTemplates.h"
#include "game/scenes/templates/floatingtext/FloatingTextTemplates.h"

namespace {

// Runs the break twice, first through the game's own objects and then as bare rigid bodies.
// BM_ShatterLayer loads a fresh scene for each iteration, breaks the bottles, ticks the app and,
// after the first frame, stores the shards in g_shards; BM_ShatterBullet rebuilds its world from
// that list. The layer side therefore has to run first, which the order of the BENCHMARK lines
// provides. ContentLayout feeds both sides the same lane and ground measurements, and main prints
// the peak frame and shard count left in the two globals.
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kStep = 0.02f;
constexpr int kFrames = 60; // one second after the break: 50 physics steps
constexpr int kSteps = 50;
constexpr double kMinTime = 1.0;
// The benchmark library appends the minimum time and the manual timing mark to a registered name.
// These strings must follow kMinTime: raising it to 2.0 would turn the middle part into
// min_time:2.000, and the ratio would no longer find its results.
constexpr const char* kLayerRun = "BM_ShatterLayer/min_time:1.000/manual_time";
constexpr const char* kBulletRun = "BM_ShatterBullet/min_time:1.000/manual_time";

engine::App& TheApp() {
    // The lambda runs once, on the first call, and the app then lives until the program ends.
    // Later calls return the same app.
    static std::unique_ptr<engine::App> app = [] {
        engine::AppOptions o;
        o.headless = true;
        o.seed = 1;
        o.assetsDir = SHATTERLANE_ASSETS_DIR;
        // The app gets a data directory of its own under the system's temporary path. Creating it
        // again on a later run is harmless, as an existing directory is accepted.
        const auto dir = std::filesystem::temp_directory_path() / "shatterlane-bench-shatter";
        std::filesystem::create_directories(dir);
        o.dataDir = dir.string();
        auto a = std::make_unique<engine::App>(o);
        // The templates have to be registered before a scene is built, because BuildLayerScene
        // looks the bottle up by name and dereferences the result.
        RegisterGameTemplates();
        GameProject::Install();
        // This only stores the recipe. Its body runs at each LoadSceneImmediate, so each iteration
        // gets a new camera, canvas and set of installers.
        engine::SceneRegistry::Register("Bench/Shatter", [](engine::Scene& scene) {
            scene.AddInstaller(
                engine::AssetDatabase::Get<DestructibleObjectsConfig>("DestructibleObjectsConfig"));
            scene.AddInstaller(
                engine::AssetDatabase::Get<Gearbox::ObjectPool::ObjectPoolInstaller>("ObjectPoolInstaller"));
            scene.AddInstaller(
                engine::AssetDatabase::Get<Gearbox::WorldUI::WorldUIInstaller>("WorldUIInstaller"));
            engine::SceneObject& camera = scene.CreateObject("Main Camera");
            camera.SetTag("MainCamera");
            camera.GetTransform().SetPosition({0, 6, -17});
            camera.AddComponent<engine::Camera>();
            engine::SceneObject& canvas = scene.CreateObject("World Interface");
            canvas.AddComponent<engine::ui::RectTransform>();
            canvas.AddComponent<engine::ui::Canvas>();
            canvas.AddComponent<Gearbox::WorldUI::WorldUIRenderer>().Configure(
                {.id = FloatingTextTemplates::kRendererId});
        });
        return a;
    }();
    return *app;
}

// The defaults are replaced by ContentLayout, except that objects also serves as a lower limit
// there.
struct Layout {
    int lanes = 4;
    int objects = 5;
    float laneWidth = 1.15f, startZ = -5, step = 5, thickness = 0.3f;
};

Layout ContentLayout() {
    // Boots the app first, since it is given the assets directory that the lookups below depend
    // on.
    TheApp();
    Layout l;
    // The search for the fullest line starts from the default of 5. Levels with 3 and 7 objects
    // give 7, while levels with 3 and 4 leave it at 5.
    const auto& levels = engine::AssetDatabase::Get<LevelsContainer>("LevelsContainer");
    for (int i = 0; i < levels.LevelsConfigsCount(); ++i)
        l.objects = std::max(l.objects, levels.LevelConfigAt(i).ObjectsCountAtLine());
    const auto& scene = engine::AssetDatabase::Get<GameSceneConfig>(GameSceneConfig::kAssetName);
    l.lanes = 4;
    l.laneWidth = scene.GetTrack().laneWidth;
    l.startZ = scene.GetLines().startZ;
    l.step = scene.GetLines().step;
    l.thickness = scene.GetTrack().thickness;
    return l;
}

// Four extra steps leave room around the lines. With the default layout the length is 5 * (5 + 4)
// = 45; both sides shift the ground so that it runs from z = -10 to 35, one step before the first
// bottle at -5 and four steps past the last at 15.
float GroundLength(const Layout& l) {
    return l.step * static_cast<float>(l.objects + 4);
}

/// What one shard is right after the break, for the Bullet side.
struct ShardState {
    engine::Vec3 halfExtents, position, velocity, angularVelocity;
    engine::Quat rotation;
    float mass;
    /// The shard's grip on the ground (its body's friction), so both sides slide alike.
    float friction;
};

struct LayerRun {
    std::vector<DestructibleObject*> bottles;
};

LayerRun BuildLayerScene(const Layout& l) {
    TheApp();
    engine::SceneManager::LoadSceneImmediate("Bench/Shatter");
    const float width = static_cast<float>(l.lanes) * l.laneWidth + 1;
    auto& ground = engine::SceneObject::Create("Ground");
    ground.SetLayer(engine::LayerMask::NameToLayer("Ground"));
    ground.GetTransform().SetPosition({0, 0, l.startZ + GroundLength(l) * 0.5f - l.step});
    ground.AddComponent<Ground>();
    auto& box = ground.AddComponent<engine::BoxCollider>();
    box.SetSize({width, l.thickness, GroundLength(l)});
    box.SetCenter({0, -l.thickness * 0.5f, 0});
    const auto& catalogue =
        engine::AssetDatabase::Get<DestructibleObjectsConfig>("DestructibleObjectsConfig");
    const engine::Prefab* bottle =
        engine::PrefabRegistry::Find(BottleTemplates::Name("Bottle", catalogue.BottlesCount()));
    LayerRun run;
    for (int lane = 0; lane < l.lanes; ++lane)
        for (int i = 0; i < l.objects; ++i) {
            const engine::Vec3 at{(static_cast<float>(lane) - (l.lanes - 1) * 0.5f) * l.laneWidth, 0,
                                  l.startZ + l.step * static_cast<float>(i)};
            auto* object =
                engine::Instantiator::Instantiate<DestructibleObject>(*bottle, at, engine::Quat(1, 0, 0, 0));
            object->InitWithCopy(
                DestructibleObjectData(DestructibleObjectType::Bottle, catalogue.BottlesCount() - 1));
            run.bottles.push_back(object);
        }
    TheApp().Tick(kFrame); // everything started
    return run;
}

// The break: every bottle hit in the same step by a ball at game speed, at its front.
void BreakAll(const LayerRun& run) {
    // No Tick happens between the hits, so their consequences fall into one frame. The hit point
    // is 0.5 above the bottle's position and 0.35 towards negative z: a bottle at z = -5 is struck
    // at -5.35. The value written to returned is not used.
    for (DestructibleObject* b : run.bottles) {
        float returned = 0;
        b->TryDestruct(b->GetTransform().Position() + engine::Vec3(0, 0.5f, -0.35f), 1, 18, 1e9f, returned);
    }
}

std::vector<ShardState> CaptureShards() {
    std::vector<ShardState> out;
    const int shard = engine::LayerMask::NameToLayer("Shard");
    for (auto* body : engine::FindObjectsOfType<engine::Rigidbody>()) {
        // A kinematic body is not moved by the solver. Copied over, it would turn into a falling
        // shard, because the Bullet side makes a dynamic body of each entry.
        if (body->GetObject().Layer() != shard || body->IsKinematic()) continue;
        // Used without a check, so a moving body on the shard layer must have a box collider.
        auto* box = body->GetObject().GetComponent<engine::BoxCollider>();
        const engine::Vec3 scale = body->GetTransform().LossyScale();
        // Bullet's box shape is built from half extents, so the scaled size is halved: a side of
        // 0.4 at scale 0.5 becomes 0.1.
        out.push_back({box->Size() * scale * 0.5f, body->Position(), body->Velocity(),
                       body->AngularVelocity(), body->Rotation(), body->Mass(), body->Friction()});
    }
    return out;
}

// The longest frame in seconds over the iterations of the layer run, including any short trial
// runs the benchmark library makes.
double g_peakFrame = 0;
std::vector<ShardState> g_shards;

void BM_ShatterLayer(benchmark::State& state) {
    const Layout layout = ContentLayout();
    for (auto _ : state) {
        const LayerRun run = BuildLayerScene(layout);
        // Not const, because the capture below moves it forward.
        double start = bench::ThreadSeconds();
        BreakAll(run);
        for (int f = 0; f < kFrames; ++f) {
            const double frameStart = bench::ThreadSeconds();
            TheApp().Tick(kFrame);
            // The first frame is also charged with the break, which ran between start and
            // frameStart. A break of 2 ms and a tick of 5 ms count as a frame of 7 ms. This has to
            // be computed before start is shifted below.
            g_peakFrame = std::max(g_peakFrame,
                                   bench::ThreadSeconds() - frameStart + (f == 0 ? frameStart - start : 0));
            // The list stays filled after the first successful capture, so later iterations skip
            // it and the Bullet side keeps one fixed starting state.
            if (f == 0 && g_shards.empty()) {
                // Taken outside the timing: the state the Bullet side starts from.
                const double pause = bench::ThreadSeconds();
                g_shards = CaptureShards();
                // Moving the start forward by the time the capture took removes it from the total.
                // If it took 3 ms, the iteration begins 3 ms later on paper.
                start += bench::ThreadSeconds() - pause;
            }
        }
        state.SetIterationTime(bench::ThreadSeconds() - start);
    }
    state.counters["shards"] = static_cast<double>(g_shards.size());
}
BENCHMARK(BM_ShatterLayer)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(kMinTime);

// Member order matters here. The dispatcher and the world hold pointers to the members declared
// before them, and the bodies hold raw pointers to the shapes, so the bodies, declared later, are
// destroyed first.
struct BulletShatter {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<btTransform> poses;

    explicit BulletShatter(const Layout& l) {
        world.setGravity(btVector3(0, -9.81f, 0));
        world.getDispatchInfo().m_deterministicOverlappingPairs = true;
        // The world settings our physics uses, so the comparison is of the layers around the same solver.
        world.getSolverInfo().m_numIterations = engine::PhysicsWorld::kSolverIterations;
        // Two bodies collide when the group of each is in the mask of the other. The ground
        // accepts every group, and a shard accepts every group but its own, so shards land on the
        // ground and pass through one another.
        const int groundBit = 1 << 12, shardBit = 1 << 11;
        const float width = static_cast<float>(l.lanes) * l.laneWidth + 1;
        shapes.push_back(std::make_unique<btBoxShape>(
            btVector3(width * 0.5f, l.thickness * 0.5f, GroundLength(l) * 0.5f)));
        // A mass of zero makes the body static in Bullet, so it needs no inertia. No motion state
        // is given, and the poses are read from the bodies themselves.
        btRigidBody::btRigidBodyConstructionInfo gi(0, nullptr, shapes.back().get());
        gi.m_startWorldTransform.setIdentity();
        // The same centre as the ground of the layer scene, with the lowering by half the
        // thickness applied to the body instead of the collider.
        gi.m_startWorldTransform.setOrigin(
            btVector3(0, -l.thickness * 0.5f, l.startZ + GroundLength(l) * 0.5f - l.step));
        bodies.push_back(std::make_unique<btRigidBody>(gi));
        world.addRigidBody(bodies.back().get(), groundBit, -1);
        for (const ShardState& s : g_shards) {
            shapes.push_back(
                std::make_unique<btBoxShape>(btVector3(s.halfExtents.x, s.halfExtents.y, s.halfExtents.z)));
            btVector3 inertia;
            // Fills in the inertia for this box and mass. Left at zero, the shard would slide and
            // fall but contacts could not make it spin.
            shapes.back()->calculateLocalInertia(s.mass, inertia);
            btRigidBody::btRigidBodyConstructionInfo info(s.mass, nullptr, shapes.back().get(), inertia);
            // btQuaternion takes its components as x, y, z, w, so w goes last.
            info.m_startWorldTransform =
                btTransform(btQuaternion(s.rotation.x, s.rotation.y, s.rotation.z, s.rotation.w),
                            btVector3(s.position.x, s.position.y, s.position.z));
            info.m_angularDamping = 0.05f;
            info.m_friction = s.friction;
            bodies.push_back(std::make_unique<btRigidBody>(info));
            bodies.back()->setLinearVelocity(btVector3(s.velocity.x, s.velocity.y, s.velocity.z));
            bodies.back()->setAngularVelocity(
                btVector3(s.angularVelocity.x, s.angularVelocity.y, s.angularVelocity.z));
            world.addRigidBody(bodies.back().get(), shardBit, ~shardBit);
        }
        // One slot per body, the ground included. Sizing it here keeps allocation out of the loop
        // that reads the poses.
        poses.resize(bodies.size());
    }
    // The bodies are destroyed before the world, being declared after it, so they have to leave it
    // first or the world would be torn down with dangling pointers.
    ~BulletShatter() {
        for (auto& b : bodies)
            world.removeRigidBody(b.get());
    }
};

void BM_ShatterBullet(benchmark::State& state) {
    const Layout layout = ContentLayout();
    for (auto _ : state) {
        // The Bullet side's break: the shards join the world with their thrown velocities.
        const double start = bench::ThreadSeconds();
        // Building the world is timed, as the counterpart of the break. It lives on the heap so
        // that its teardown can be placed after the clock is read.
        auto scene = std::make_unique<BulletShatter>(layout);
        for (int i = 0; i < kSteps; ++i) {
            // With zero substeps allowed, Bullet advances by exactly the time passed in, one step
            // per call, without saving up time or interpolating poses.
            scene->world.stepSimulation(kStep, 0, kStep);
            // A game reads every pose back to draw it.
            for (std::size_t b = 0; b < scene->bodies.size(); ++b)
                scene->poses[b] = scene->bodies[b]->getWorldTransform();
        }
        benchmark::DoNotOptimize(scene->poses.data());
        benchmark::ClobberMemory();
        // Read before the reset below, so freeing the world is not counted, just as the layer side
        // does not count loading its next scene.
        state.SetIterationTime(bench::ThreadSeconds() - start);
        scene.reset();
    }
}
BENCHMARK(BM_ShatterBullet)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(kMinTime);

} // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter;
    if (!bench::RunAll(argc, argv, reporter)) return 1;
    std::printf("shards %zu; peak frame %.3f ms = %.3f of a 60 Hz frame\n", g_shards.size(),
                g_peakFrame * 1000, g_peakFrame / (1.0 / 60.0));
    reporter.PrintRatio("shatter_vs_bullet", kLayerRun, kBulletRun, 1.3);
    // The heaviest break must leave a phone core (or the same code as WebAssembly, 1.5 to 2 times slower)
    // room within its frame.
    reporter.PrintQuotient("shatter_peak_frame_fraction", g_peakFrame, 1.0 / 60.0, 0.33);
    return reporter.ExitCode();
}
