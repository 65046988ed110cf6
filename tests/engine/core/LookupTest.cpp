/*
 * Checks how objects and components are found by type, name or path, and how switched-off objects
 * change the answer. The tests build small hierarchies in a loaded scene, then query them from one
 * object downwards or upwards, or across the whole scene. The layer test counts notifications from
 * a static event, and the last test runs its queries inside a scene builder and an Inject call,
 * before loading has finished.
 */
#include <gtest/gtest.h>

#include "engine/core/FindObjects.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {
struct Marker : Component {
    explicit Marker(int v) : value(v) {}
    int value;
};
// Derives from Marker so that a lookup for Marker has to match a subclass too; 99 tells it apart
// from the plain markers 1 and 3.
struct Special : Marker {
    Special() : Marker(99) {}
};
} // namespace

TEST(Lookup, ComponentsInChildrenRespectActivationUnlessAsked) {
    testing_support::TestApp app;
    app.LoadEmptyScene();
    auto& root = SceneObject::Create("root");
    auto& a = SceneObject::Create("a", &root.GetTransform());
    auto& b = SceneObject::Create("b", &a.GetTransform());
    auto& c = SceneObject::Create("c", &root.GetTransform());
    a.AddComponent<Marker>(1);
    b.AddComponent<Special>();
    c.AddComponent<Marker>(3);

    // GetComponent looks at the object alone, so the markers below root do not count.
    EXPECT_EQ(root.GetComponent<Marker>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Marker>()->value, 1);
    EXPECT_EQ(root.GetComponentInChildren<Special>()->value, 99);
    EXPECT_EQ(root.GetComponentsInChildren<Marker>().size(), 3u);
    // The upward search starts at the object itself: b's own 99 wins over the 1 on its parent a.
    EXPECT_EQ(b.GetComponentInParent<Marker>()->value, 99);

    // This hides b as well, although b itself was not switched off, and leaves c as the one match.
    a.SetActive(false);
    EXPECT_EQ(root.GetComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(root.GetComponentInChildren<Special>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Special>(true)->value, 99);
    EXPECT_EQ(root.GetComponentsInChildren<Marker>(true).size(), 3u);

    EXPECT_EQ(FindObjectsOfType<Marker>().size(), 1u);
    EXPECT_EQ(FindObjectsOfType<Marker>(true).size(), 3u);
    EXPECT_EQ(root.FindChild("a/b"), &b);
    EXPECT_EQ(root.FindChild("a/x"), nullptr);
    EXPECT_EQ(FindObjectByName("c"), &c);
}

TEST(Lookup, LayersStayInRange) {
    testing_support::TestApp app;
    app.LoadEmptyScene();
    engine::CaptureLogSink log;
    auto& o = SceneObject::Create("o");
    int changes = 0;
    // The event is static and the lambda refers to a local, so the token has to be unsubscribed
    // before the test returns.
    auto token = SceneObject::onLayerChanged.SubscribeUnowned([&](SceneObject&) { ++changes; });
    o.SetLayer(31);
    // Setting 31 again is no change and 32 is refused with an error, so the count stays at 1.
    o.SetLayer(31);
    o.SetLayer(32);
    EXPECT_EQ(o.Layer(), 31);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(log.ContainsError("outside 0-31"));
    SceneObject::onLayerChanged.Unsubscribe(token);
}

namespace {
// Looks its hierarchy and the scene up while it is injected, as installers and Inject do.
struct LooksAround : Component {
    Marker* inChildren = nullptr;
    std::size_t allInChildren = 0;
    Marker* inScene = nullptr;
    SceneObject* byName = nullptr;
    void Inject(engine::Context&) override {
        inChildren = GetObject().GetComponentInChildren<Marker>();
        allInChildren = GetObject().GetComponentsInChildren<Marker>().size();
        inScene = FindObjectOfType<Marker>();
        byName = FindObjectByName("marked", false);
    }
};
} // namespace

TEST(Lookup, HierarchiesUnderConstructionCountAsActiveButTheirInactivePartsDoNot) {
    testing_support::TestApp app;
    LooksAround* looker = nullptr;
    SceneRegistry::Register("Tests/Looking", [&](Scene& s) {
        auto& root = s.CreateObject("root");
        // Added before the children exist, so the checks after loading hold only if Inject runs
        // once they have been added.
        looker = &root.AddComponent<LooksAround>();
        auto& marked = SceneObject::Create("marked", &root.GetTransform());
        marked.AddComponent<Marker>(1);
        auto& off = SceneObject::Create("off", &root.GetTransform());
        off.AddComponent<Marker>(2);
        off.SetActive(false);
        // Hidden through its parent alone: of the values 1, 2 and 3, just 1 may be found.
        SceneObject::Create("under off", &off.GetTransform()).AddComponent<Marker>(3);
        // While the builder runs, too.
        EXPECT_EQ(root.GetComponentInChildren<Marker>(), marked.GetComponent<Marker>());
    });
    app.LoadScene("Tests/Looking");
    ASSERT_NE(looker, nullptr);
    ASSERT_NE(looker->inChildren, nullptr);
    EXPECT_EQ(looker->inChildren->value, 1);
    EXPECT_EQ(looker->allInChildren, 1u) << "an object switched off stays hidden with its children";
    ASSERT_NE(looker->inScene, nullptr);
    EXPECT_EQ(looker->inScene->value, 1);
    EXPECT_NE(looker->byName, nullptr);
}
