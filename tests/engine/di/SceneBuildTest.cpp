// A scene build is one transaction: what its builder makes (objects and templates alike) is injected only
// after the builder has returned and the scene's installers have run, then activated.

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Context.h"
#include "engine/di/Installer.h"
#include "engine/di/Instantiator.h"
#include "engine/di/Prefab.h"
#include "tests/support/Recorder.h"
#include "tests/support/TestApp.h"

using namespace engine;
using testing_support::Journal;
using testing_support::Recorder;

namespace {
// Bound by reference and compared by address, so a test can tell which of several instances was
// resolved.
struct Service {
    int value = 7;
};
// Remembers what the context held for it when it was injected and when it was created.
struct NeedsService : Component {
    Service* injected = nullptr;
    bool created = false;
    void Inject(Context& c) override { injected = c.TryResolve<Service>(); }
    void OnCreate() override { created = true; }
};
struct Health : Component {};
// Binds the Health found anywhere in its hierarchy (a child's) into the object's own context.
struct ChildHealthInstaller : ObjectInstaller {
    void InstallBindings(Context& c) override {
        // The search happens at install time, not when the component is added, so a builder may
        // add this installer first and create the child holding the Health afterwards. With no
        // Health in the hierarchy nothing is bound.
        if (auto* h = GetObject().GetComponentInChildren<Health>()) c.Bind(*h);
    }
};
struct NeedsHealth : Component {
    Health* health = nullptr;
    void Inject(Context& c) override { health = c.TryResolve<Health>(); }
};
} // namespace

// The builder instantiates the template first and binds the service last. If injection happened
// inside Instantiate, the component would miss the binding, so the test looks at it both inside
// the builder and after the load.
TEST(SceneBuild, TemplateInstantiatedByTheBuilderSeesBindingsMadeLaterInIt) {
    testing_support::TestApp app;
    Service service;
    const Prefab& needy =
        PrefabRegistry::Register("Tests/Needy", [](SceneObject& root) { root.AddComponent<NeedsService>(); });
    NeedsService* instance = nullptr;
    // The callback captures locals by reference and runs during LoadScene below, which is how the
    // instance pointer gets filled.
    SceneRegistry::Register("Tests/LateBinding", [&](Scene& s) {
        instance = Instantiator::Instantiate<NeedsService>(needy);
        EXPECT_FALSE(instance->GetObject().ActiveInHierarchy()) << "nothing comes alive inside the builder";
        EXPECT_EQ(instance->injected, nullptr);
        s.GetContext().Bind(service);
    });
    app.LoadScene("Tests/LateBinding");
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->injected, &service);
    EXPECT_TRUE(instance->created);
    EXPECT_TRUE(instance->GetObject().ActiveInHierarchy());
}

TEST(SceneBuild, TemplateInstantiatedByATemplateBuilderSeesItsOuterInstallers) {
    testing_support::TestApp app;
    app.LoadEmptyScene();
    // The inner template needs the Health that the outer template's installer binds for its hierarchy.
    const Prefab& inner =
        PrefabRegistry::Register("Tests/Inner", [](SceneObject& root) { root.AddComponent<NeedsHealth>(); });
    // The nested Instantiate call runs while the outer builder is still working. The inner object
    // can only get its Health if its injection waits until the outer builder has returned and the
    // outer installer has run.
    const Prefab& outer = PrefabRegistry::Register("Tests/Outer", [&](SceneObject& root) {
        root.AddComponent<ChildHealthInstaller>();
        SceneObject::Create("body", &root.GetTransform()).AddComponent<Health>();
        Instantiator::Instantiate(inner, &root.GetTransform());
    });
    auto& made = Instantiator::Instantiate(outer);
    auto* needs = made.GetComponentInChildren<NeedsHealth>();
    ASSERT_NE(needs, nullptr);
    // The inner object and "body" are siblings under the outer root, so the Health is reached
    // through the root's context, not through a direct parent.
    EXPECT_EQ(needs->health, made.FindChild("body")->GetComponent<Health>());
    EXPECT_TRUE(needs->GetObject().ActiveInHierarchy());
}

// Two services are bound, one in the project context and one in the scene context. The address
// that the kept object ends up with tells which context it was injected from.
TEST(SceneBuild, ObjectKeptByTheBuilderIsInjectedFromTheProjectAndActivated) {
    Journal journal;
    Service sceneService, projectService;
    testing_support::TestApp app;
    app.App().GetRuntime().ProjectContext().Bind(projectService);
    SceneRegistry::Register("Tests/Keeping", [&](Scene& s) {
        auto& kept = s.CreateObject("kept");
        kept.AddComponent<Recorder>(journal, "kept");
        kept.AddComponent<NeedsService>();
        SceneManager::KeepBetweenScenes(kept);
        // Switching the object off and on again must not bring it to life early, even though it
        // has already been handed to the kept scene.
        kept.SetActive(false);
        kept.SetActive(true);
        EXPECT_FALSE(kept.ActiveInHierarchy()) << "kept while building: it waits for the scene";
        s.CreateObject("stays").AddComponent<Recorder>(journal, "stays");
        s.GetContext().Bind(sceneService);
    });
    app.LoadScene("Tests/Keeping");
    SceneObject* kept = app.FindObject("kept");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->GetScene(), &SceneManager::KeptScene());
    EXPECT_TRUE(kept->ActiveInHierarchy());
    // It outlives the scene, so it must not hold the scene's bindings.
    EXPECT_EQ(kept->GetComponent<NeedsService>()->injected, &projectService);
    // "kept" was created first yet comes second in both phases: the objects staying in the scene
    // go ahead of it. Both are injected before either is created, so OnCreate can rely on
    // injection being finished across the whole build.
    EXPECT_EQ(journal, (Journal{"stays.Inject", "kept.Inject", "stays.OnCreate", "stays.OnEnable",
                                "kept.OnCreate", "kept.OnEnable"}));
    app.Step();
    EXPECT_NE(std::find(journal.begin(), journal.end(), "kept.Update"), journal.end());

    // It survives the next load still live.
    SceneManager::LoadScene("Tests/Keeping");
    app.Step();
    EXPECT_TRUE(kept->IsAlive());
    EXPECT_TRUE(kept->ActiveInHierarchy());
}

// The hierarchy is root, then "body" with the Health, then "view" with the component that needs
// it. The installer on the root looks down to find the Health, and "view" resolves it two levels
// below the context it was bound in.
TEST(SceneBuild, ObjectInstallerFindsTheChildrenOfTheHierarchyItIsBuiltIn) {
    testing_support::TestApp app;
    app.LoadEmptyScene();
    const Prefab& ball = PrefabRegistry::Register("Tests/Ball", [](SceneObject& root) {
        root.AddComponent<ChildHealthInstaller>();
        auto& body = SceneObject::Create("body", &root.GetTransform());
        body.AddComponent<Health>();
        SceneObject::Create("view", &body.GetTransform()).AddComponent<NeedsHealth>();
    });
    auto& made = Instantiator::Instantiate(ball);
    EXPECT_EQ(made.GetComponentInChildren<NeedsHealth>()->health,
              made.FindChild("body")->GetComponent<Health>());

    // The same template inside a scene build.
    NeedsHealth* inScene = nullptr;
    // Here the instance is made in a builder, so its health field is checked only after the load,
    // when installing and injection are done.
    SceneRegistry::Register("Tests/Balls", [&](Scene&) {
        inScene = Instantiator::Instantiate(ball).GetComponentInChildren<NeedsHealth>();
    });
    app.LoadScene("Tests/Balls");
    ASSERT_NE(inScene, nullptr);
    EXPECT_NE(inScene->health, nullptr);
}
