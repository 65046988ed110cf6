// Building a game-sized scene (1,000 objects: template instances with object installers, plain objects,
// a scene installer, every component injected) through the scene build, against creating the same
// objects and components directly in a live scene with their collaborators assigned by hand. Both sides
// also destroy the previous batch, as a scene load does.

#include "bench/HeadlessApp.h"
#include "bench/RatioReporter.h"

#include <memory>

#include "engine/app/App.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Context.h"
#include "engine/di/Installer.h"
#include "engine/di/Instantiator.h"
#include "engine/di/Prefab.h"

namespace {

// Times two ways of filling a scene. World registers a ball prefab and the Bench/SceneBuild scene,
// whose builder adds installers and objects and leaves the wiring to Inject. BM_SceneBuild loads
// that scene on each pass. BM_DirectCreation loads Bench/Direct once, then on each pass destroys
// the current roots and creates the objects again, setting the pointers itself. Both use the one
// World from TheWorld.
constexpr int kBalls = 250; // three objects each
constexpr int kPlain = 249; // plus the installer object: 1,000 objects

struct Service {
    int value = 1;
};
struct Health : engine::Component {
    float hp = 10;
};
struct ServiceInstaller : engine::Installer {
    Service service;
    void InstallBindings(engine::Context& c) override { c.Bind(service); }
};
// Sits on the prefab root, while Health is on the body child, hence the search through the
// children. Without a Health nothing is bound.
struct HealthInstaller : engine::ObjectInstaller {
    void InstallBindings(engine::Context& c) override {
        if (auto* h = GetObject().GetComponentInChildren<Health>()) c.Bind(*h);
    }
};
struct Board : engine::Component {};
// board must be set before the bindings are installed, since it is dereferenced there; the scene
// builder sets it as soon as the component is added.
struct BoardInstaller : engine::SceneInstaller {
    engine::Ref<Board> board;
    void InstallBindings(engine::Context& c) override { c.Bind(*board); }
};
// Its two collaborators come from different places: Health is bound by the HealthInstaller on the
// ball's root, Service by the installer added to the scene.
struct HealthView : engine::Component {
    engine::Ref<Health> health;
    Service* service = nullptr;
    void Inject(engine::Context& c) override {
        health = c.TryResolve<Health>();
        service = c.TryResolve<Service>();
    }
};
struct NeedsService : engine::Component {
    Service* service = nullptr;
    Board* board = nullptr;
    void Inject(engine::Context& c) override {
        service = &c.Resolve<Service>();
        board = c.TryResolve<Board>();
    }
};
// The same components without injection, for the direct side.
struct DirectView : engine::Component {
    engine::Ref<Health> health;
    Service* service = nullptr;
};
struct DirectNeeds : engine::Component {
    Service* service = nullptr;
    Board* board = nullptr;
};

struct World {
    std::unique_ptr<engine::App> app;
    std::shared_ptr<ServiceInstaller> installer = std::make_shared<ServiceInstaller>();
    const engine::Prefab* ball = nullptr;
    World() {
        app = bench::BootHeadless("Bench/Direct");
        // The address of the registered prefab is kept for the scene builder to instantiate from.
        // HealthView goes on a sibling of the body, so it reaches Health through the context and
        // not through its own object.
        ball = &engine::PrefabRegistry::Register("Bench/Ball", [](engine::SceneObject& root) {
            root.AddComponent<HealthInstaller>();
            engine::SceneObject::Create("body", &root.GetTransform()).AddComponent<Health>();
            engine::SceneObject::Create("view", &root.GetTransform()).AddComponent<HealthView>();
        });
        // The builder captures this World, which must stay in place for as long as the scene can
        // be loaded; the static in TheWorld keeps it there.
        engine::SceneRegistry::Register("Bench/SceneBuild", [this](engine::Scene& s) {
            s.AddInstaller(installer);
            auto& installers = s.CreateObject("installers");
            auto& board = installers.AddComponent<Board>();
            installers.AddComponent<BoardInstaller>().board = board;
            for (int i = 0; i < kBalls; ++i)
                engine::Instantiator::Instantiate(*ball, engine::Vec3(static_cast<float>(i), 0, 0),
                                                  engine::Quat(1, 0, 0, 0));
            for (int i = 0; i < kPlain; ++i)
                s.CreateObject("plain").AddComponent<NeedsService>();
        });
    }
};

World& TheWorld() {
    static World w;
    return w;
}

void BM_SceneBuild(benchmark::State& state) {
    // Called for its side effect: the first call boots the app and registers the scene loaded
    // below.
    TheWorld();
    for (auto _ : state) {
        engine::SceneManager::LoadSceneImmediate("Bench/SceneBuild");
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SceneBuild);

void BM_DirectCreation(benchmark::State& state) {
    auto& world = TheWorld();
    engine::SceneManager::LoadSceneImmediate("Bench/Direct");
    auto& scene = engine::SceneManager::GetActiveScene();
    auto& lifecycle = world.app->GetRuntime().GetLifecycle();
    for (auto _ : state) {
        // The roots are gathered first, so the destroying loop walks its own list and not the
        // scene's, whatever destruction does to that one.
        std::vector<engine::Ref<engine::SceneObject>> old;
        for (auto& r : scene.Roots())
            old.emplace_back(r.get());
        for (auto& r : old)
            engine::SceneObject::Destroy(r.Get());
        // Called by hand because this loop ticks no frame; it puts the freeing of the destroyed
        // objects inside the measured time.
        lifecycle.FreeGraveyard();

        Service& service = world.installer->service;
        auto& installers = scene.CreateObject("installers");
        auto& board = installers.AddComponent<Board>();
        installers.AddComponent<BoardInstaller>().board = board;
        for (int i = 0; i < kBalls; ++i) {
            auto& root = scene.CreateObject("Bench/Ball");
            auto& health = engine::SceneObject::Create("body", &root.GetTransform()).AddComponent<Health>();
            auto& view = engine::SceneObject::Create("view", &root.GetTransform()).AddComponent<DirectView>();
            view.health = health;
            view.service = &service;
            // The same position and identity rotation that the scene builder passes to
            // Instantiate: ball 3 goes to (3, 0, 0).
            root.GetTransform().SetPosition(engine::Vec3(static_cast<float>(i), 0, 0));
            root.GetTransform().SetRotation(engine::Quat(1, 0, 0, 0));
        }
        for (int i = 0; i < kPlain; ++i) {
            auto& needs = scene.CreateObject("plain").AddComponent<DirectNeeds>();
            needs.service = &service;
            needs.board = &board;
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DirectCreation);

} // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter;
    if (!bench::RunAll(argc, argv, reporter)) return 1;
    reporter.PrintRatio("scene_build_vs_direct", "BM_SceneBuild", "BM_DirectCreation", 2);
    return reporter.ExitCode();
}
