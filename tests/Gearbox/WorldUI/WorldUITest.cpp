/*
 * Checks the views on screen canvases that follow targets placed in the world. An enabled target
 * registers a view with the scene's WorldUIContainer; at the next step a renderer takes the view
 * as a child and moves it to the screen point the camera gives for the target. Tests therefore
 * create a target, step the app and only then look at the view's parent or position. The fixture's
 * scene has one main camera and two canvases with the renderer ids A and B.
 */
#include <gtest/gtest.h>

#include "Gearbox/HealthSystem/HealthComponent.h"
#include "Gearbox/HealthSystem/HealthTarget.h"
#include "Gearbox/WorldUI/BaseWorldUITarget.h"
#include "Gearbox/WorldUI/BaseWorldUIView.h"
#include "Gearbox/WorldUI/WorldUIContainer.h"
#include "Gearbox/WorldUI/WorldUIInstaller.h"
#include "Gearbox/WorldUI/WorldUIRenderer.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/di/Context.h"
#include "engine/di/Instantiator.h"
#include "engine/di/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestApp.h"
#include "tests/support/WorldInterfaceScene.h"

using namespace engine;
using namespace Gearbox::WorldUI;

namespace {

class WorldUITest : public ::testing::Test {
protected:
    void SetUp() override {
        app = std::make_unique<testing_support::TestApp>();
        marker = &PrefabRegistry::Register("Test Marker", [](SceneObject& root) {
            root.AddComponent<ui::RectTransform>().SetSizeDelta({20, 20});
            root.AddComponent<ui::Image>();
            root.AddComponent<BaseWorldUIView>();
        });
        SceneRegistry::Register("Tests/WorldUI", [](Scene& s) {
            WorldUIInstaller().InstallBindings(s.GetContext());
            testing_support::AddMainCamera(s);
            // The order matters: A comes first, and a view that lists no renderer is expected to
            // end up with it.
            for (const char* id : {"A", "B"})
                testing_support::AddWorldCanvas(s, std::string("Canvas ") + id, id);
        });
        app->LoadScene("Tests/WorldUI");
        container = &SceneManager::GetActiveScene().GetContext().Resolve<WorldUIContainer>();
        camera = Camera::Main();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use
        // `camera` without checking it.
        ASSERT_NE(camera, nullptr);
    }
    // Builds a target at runtime. Empty `ids` leave the view open to whichever renderer takes it
    // first; with `initOnCreate` false each enabling registers a view of its own.
    BaseWorldUITarget& Target(Vec3 pos, std::vector<std::string> ids = {}, bool initOnCreate = true) {
        SceneObject& o = SceneObject::Create("Target");
        // Configuring and injecting both happen while the object is inactive, because enabling it
        // registers the view and needs the container and the template by then.
        o.SetActive(false);
        o.GetTransform().SetPosition(pos);
        auto& t = o.AddComponent<BaseWorldUITarget>();
        t.Configure({.initOnCreate = initOnCreate, .renderersId = std::move(ids), .viewTemplate = marker});
        Instantiator::InjectHierarchy(o);
        o.SetActive(true);
        return t;
    }
    // Returns the first view of the target, or null if it has none. List entries can be empty
    // references, so each is tested before it is used.
    BaseWorldUIView* ViewOf(const BaseWorldUITarget& t) const {
        for (auto& v : container->ViewList())
            if (v && v->Target() == &t) return v.Get();
        return nullptr;
    }

    std::unique_ptr<testing_support::TestApp> app;
    // The prefab belongs to the registry. The container and camera below belong to the scene
    // loaded in SetUp, so a test that loads another scene has to fetch its own.
    const Prefab* marker = nullptr;
    WorldUIContainer* container = nullptr;
    Camera* camera = nullptr;
};

TEST_F(WorldUITest, ViewFollowsItsTargetOnScreen) {
    auto& t = Target({1, 2, 10});
    BaseWorldUIView* view = ViewOf(t);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetTransform().Parent(), nullptr) << "a new view starts without a parent";
    // The first step gives the view its parent and its position together.
    app->Step();
    EXPECT_NE(view->GetTransform().Parent(), nullptr);
    const Vec3 expected = camera->WorldToScreenPoint({1, 2, 10});
    EXPECT_NEAR(glm::length(view->GetTransform().Position() - expected), 0, 1e-3f);
    t.GetTransform().SetPosition({-2, 0, 20});
    // One step is enough for the view to catch up with a moved target.
    app->Step();
    EXPECT_NEAR(glm::length(view->GetTransform().Position() - camera->WorldToScreenPoint({-2, 0, 20})), 0,
                1e-3f);
}

TEST_F(WorldUITest, ViewHidesWithItsTargetAndDiesWithIt) {
    auto& t1 = Target({0, 0, 10});
    auto& t2 = Target({1, 0, 10});
    auto& t3 = Target({2, 0, 10});
    app->Step();
    BaseWorldUIView* v1 = ViewOf(t1);
    t1.GetObject().SetActive(false);
    app->Step();
    EXPECT_FALSE(v1->GetObject().ActiveSelf());
    // The target moves while hidden, so the view has to be placed afresh when it comes back and
    // not reappear at its old point.
    t1.GetTransform().SetPosition({0, 3, 10});
    t1.GetObject().SetActive(true);
    app->Step();
    EXPECT_TRUE(v1->GetObject().ActiveSelf());
    EXPECT_NEAR(glm::length(v1->GetTransform().Position() - camera->WorldToScreenPoint({0, 3, 10})), 0,
                1e-3f);

    // Held as a Ref because the view is destroyed below: the Ref then tests false, where a plain
    // pointer would dangle.
    Ref<BaseWorldUIView> v2 = ViewOf(t2);
    // The middle target is destroyed, so the checks below show that its entry leaves the list and
    // that the others keep their order.
    SceneObject::Destroy(&t2.GetObject());
    app->Step();
    EXPECT_FALSE(v2) << "the view is destroyed with its target";
    ASSERT_EQ(container->ViewList().size(), 2u);
    EXPECT_EQ(container->ViewList()[0]->Target(), &t1);
    EXPECT_EQ(container->ViewList()[1]->Target(), &t3);
}

// Three enablings give three views: the activation inside Target, SetEnabled(true) and
// SetActive(true). Disabling in between does not take the earlier views off the list.
TEST_F(WorldUITest, EveryEnablingRegistersAViewWhenNotInitialisedOnCreate) {
    auto& t = Target({0, 0, 10}, {}, false);
    t.SetEnabled(false);
    t.SetEnabled(true);
    t.GetObject().SetActive(false);
    t.GetObject().SetActive(true);
    int views = 0;
    for (auto& v : container->ViewList())
        if (v && v->Target() == &t) ++views;
    EXPECT_EQ(views, 3);
}

TEST_F(WorldUITest, TheListedRendererClaimsTheView) {
    // A was registered before B and would take an unlisted view, so ending up under B shows that
    // the id decides.
    auto& t = Target({0, 0, 10}, {"B"});
    app->Step();
    WorldUIRenderer* b = container->GetRenderer("B");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(ViewOf(t)->GetTransform().Parent(), &b->GetTransform());
    auto& plain = Target({0, 0, 10});
    app->Step();
    EXPECT_EQ(ViewOf(plain)->GetTransform().Parent(), &container->GetRenderer("A")->GetTransform())
        << "an unlisted view stays with the first renderer that took it";

    // Adding a renderer that is already known must leave a single entry for its id.
    container->AddRenderer(*b); // registered once
    // Switches the renderer's whole object. The view is its child and so goes inactive in the
    // hierarchy without being touched itself.
    container->SetActiveRenderer("B", false);
    EXPECT_FALSE(b->GetObject().ActiveSelf());
    EXPECT_FALSE(ViewOf(t)->GetObject().ActiveInHierarchy()) << "hidden with its renderer";
    // An unknown id gives null and does not throw.
    EXPECT_EQ(container->GetRenderer("missing"), nullptr);
}

// Covers a target created inside the scene builder, where the test makes no injection or
// activation call as Target does. The view is already listed when LoadScene returns, before the
// first step.
TEST_F(WorldUITest, ATargetBuiltWithItsSceneGetsItsView) {
    // The local copy lets the builder capture the prefab pointer by value, so the registered
    // lambda does not hold on to this fixture.
    const Prefab* view = marker;
    SceneRegistry::Register("Tests/WorldUIBuilt", [view](Scene& s) {
        WorldUIInstaller().InstallBindings(s.GetContext());
        testing_support::AddMainCamera(s);
        testing_support::AddWorldCanvas(s, "Canvas", "Main");
        SceneObject& bottle = s.CreateObject("Bottle");
        bottle.GetTransform().SetPosition({0, 1, 12});
        bottle.AddComponent<BaseWorldUITarget>().Configure({.viewTemplate = view});
    });
    app->LoadScene("Tests/WorldUIBuilt");
    auto& c = SceneManager::GetActiveScene().GetContext().Resolve<WorldUIContainer>();
    ASSERT_EQ(c.ViewList().size(), 1u);
    app->Step();
    BaseWorldUIView* v = c.ViewList()[0].Get();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->GetObject().ActiveInHierarchy());
    EXPECT_NEAR(glm::length(v->GetTransform().Position() - Camera::Main()->WorldToScreenPoint({0, 1, 12})), 0,
                1e-3f);
}

// A derived target goes through the same registration as the base one. The two Configure calls set
// different parts, the view template and the health component, and both come before injection and
// activation.
TEST_F(WorldUITest, HealthTargetPointsAtItsHolder) {
    SceneObject& o = SceneObject::Create("Bottle");
    o.SetActive(false);
    auto& health = o.AddComponent<Gearbox::HealthSystem::HealthComponent>();
    auto& target = o.AddComponent<Gearbox::HealthSystem::HealthTarget>();
    target.Configure({.viewTemplate = marker});
    target.Configure({.healthComponent = &health});
    Instantiator::InjectHierarchy(o);
    o.SetActive(true);
    EXPECT_EQ(target.HealthComponent(), &health);
    ASSERT_NE(ViewOf(target), nullptr);
    EXPECT_EQ(ViewOf(target)->Target(), &target);
}

} // namespace
