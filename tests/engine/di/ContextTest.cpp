/*
 * Tests how bindings are found through a chain of contexts and how prefab instances get theirs.
 * The first tests use Context directly: lookup by type or id, fallback to the parent, and missing
 * or destroyed targets. The last one instantiates a prefab whose installer binds the root's Health
 * into a sub-context, from which the child view is then injected.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Context.h"
#include "engine/di/Installer.h"
#include "engine/di/Instantiator.h"
#include "engine/di/Prefab.h"
#include "tests/support/BrowserBuildSkip.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {
struct IWeapon {
    virtual ~IWeapon() = default;
    virtual int Damage() const = 0;
};
struct Sword : IWeapon {
    int Damage() const override { return 3; }
};
struct Config {
    int id;
};

struct Health : Component {
    int hp = 10;
};
// Binds its object's Health into the object's own context.
struct BallInstaller : ObjectInstaller {
    // Dereferences the lookup, so Health must already be on the object when the installer runs.
    void InstallBindings(Context& c) override { c.Bind(*GetObject().GetComponent<Health>()); }
};
// A child component that receives the root's Health and the scene's weapon.
struct HealthView : Component {
    Ref<Health> health;
    IWeapon* weapon = nullptr;
    // Records the order of calls: it turns true only if Inject filled health before OnCreate ran.
    bool sawHealthWhenCreated = false;
    void Inject(Context& c) override {
        health = &c.Resolve<Health>();
        // The weapon is optional here and stays null when unbound, whereas a missing Health would
        // abort in Resolve.
        weapon = c.TryResolve<IWeapon>();
    }
    void OnCreate() override { sawHealthWhenCreated = static_cast<bool>(health); }
};
} // namespace

TEST(Context, ParentsIdsAndInterfaces) {
    Context project(nullptr, "project");
    Context scene(&project, "scene");
    Sword sword;
    Config a{1}, b{2}, local{3};
    project.Bind<IWeapon>(sword);
    project.BindId<Config>("Ball Buy", a);
    project.BindId<Config>("Ball New Tier", b);
    // Bound without an id, so it answers Resolve<Config>() and leaves the two named bindings in
    // the parent reachable.
    scene.Bind(local);

    EXPECT_EQ(scene.Resolve<IWeapon>().Damage(), 3);
    EXPECT_EQ(scene.ResolveId<Config>("Ball Buy").id, 1);
    EXPECT_EQ(scene.ResolveId<Config>("Ball New Tier").id, 2);
    EXPECT_EQ(scene.Resolve<Config>().id, 3);
    // The project does hold two Configs, but under ids, and a lookup without an id does not match
    // those.
    EXPECT_EQ(project.TryResolve<Config>(), nullptr) << "a parent does not see its children's bindings";
    EXPECT_EQ(scene.TryResolveId<Config>("missing"), nullptr);
    EXPECT_EQ(scene.TryResolve<Sword>(), nullptr) << "bound as the interface only";
}

TEST(Context, DestroyedComponentBindingReadsAsMissing) {
    testing_support::TestApp app;
    app.LoadEmptyScene();
    auto& h = SceneObject::Create("h").AddComponent<Health>();
    Context c(nullptr, "c");
    c.Bind(h);
    EXPECT_EQ(c.TryResolve<Health>(), &h);
    // No frame is stepped before the next lookup, so the binding must read as missing at once, not
    // after the memory is freed.
    SceneObject::Destroy(&h.GetObject());
    EXPECT_EQ(c.TryResolve<Health>(), nullptr);
}

TEST(ContextDeathTest, MissingBindingAbortsNamingTheType) {
    SKIP_IN_BROWSER_BUILD("fork for a death test");
#ifndef __EMSCRIPTEN__ // gtest has no death tests without fork
    Context c(nullptr, "lonely");
    // The second argument is a pattern looked for in the dying process's error output, so the
    // abort message has to contain the type's name.
    EXPECT_DEATH(c.Resolve<Config>(), "Config");
#endif
}

TEST(Instantiator, ObjectInstallerGivesEachInstanceItsOwnSubContext) {
    testing_support::TestApp app;
    Sword sword;
    // The callback fills the scene's own context, so it has to be registered before the scene is
    // loaded by that name.
    SceneRegistry::Register("Tests/DI", [&](Scene& s) { s.GetContext().Bind<IWeapon>(sword); });
    app.LoadScene("Tests/DI");
    // Health is added ahead of BallInstaller, which looks it up on the same root. The view sits on
    // a child, so its Health can come only through the context.
    const Prefab& ball = PrefabRegistry::Register("Ball", [](SceneObject& root) {
        root.AddComponent<Health>();
        root.AddComponent<BallInstaller>();
        SceneObject::Create("view", &root.GetTransform()).AddComponent<HealthView>();
    });
    auto& first = Instantiator::Instantiate(ball, Vec3(1, 0, 0), Quat(1, 0, 0, 0));
    auto& second = Instantiator::Instantiate(ball);
    auto* v1 = first.GetComponentInChildren<HealthView>();
    auto* v2 = second.GetComponentInChildren<HealthView>();
    // Comparing with each instance's own component shows that the second ball did not receive the
    // first one's Health.
    EXPECT_EQ(v1->health.Get(), first.GetComponent<Health>());
    EXPECT_EQ(v2->health.Get(), second.GetComponent<Health>());
    EXPECT_TRUE(v1->sawHealthWhenCreated);
    EXPECT_EQ(v1->weapon, &sword) << "sub-contexts fall back to the scene";
    EXPECT_EQ(first.GetTransform().Position(), Vec3(1, 0, 0));
    // The installer's binding must stay in the sub-context and not leak up into the scene.
    EXPECT_EQ(SceneManager::GetActiveScene().GetContext().TryResolve<Health>(), nullptr);

    // The typed form returns the component rather than the root, and the transform passed in
    // becomes the new instance's parent.
    auto* typed = Instantiator::Instantiate<Health>(ball, &first.GetTransform());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->GetObject().Parent(), &first);
}
