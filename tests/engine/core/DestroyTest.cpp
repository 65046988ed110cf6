#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "tests/support/Recorder.h"
#include "tests/support/TestApp.h"

using namespace engine;
using testing_support::Journal;
using testing_support::Recorder;
using testing_support::TestApp;

namespace {

struct DestroyTest : ::testing::Test {
    Journal journal; // outlives the app: components write to it while the app shuts down
    TestApp app;
    void SetUp() override { app.LoadEmptyScene(); }
};

// Destroys a given object from inside its Update, then keeps using its own memory.
class SelfDestroyer : public Component {
public:
    bool touchedAfter = false;
    void Update() override {
        SceneObject::Destroy(&GetObject());
        touchedAfter = !IsAlive() && GetObject().Name() == "victim"; // memory is still valid this frame
    }
};

} // namespace

TEST_F(DestroyTest, RefsReadNoneAtOnceAndNoLaterHooksRun) {
    auto& parent = SceneObject::Create("parent");
    auto& child = SceneObject::Create("child", &parent.GetTransform());
    auto& rp = parent.AddComponent<Recorder>(journal, "p");
    auto& rc = child.AddComponent<Recorder>(journal, "c");
    app.Step();
    Ref<SceneObject> parentRef(parent), childRef(child);
    Ref<Recorder> childComp(rc);
    Ref<Component> asBase(rp);
    journal.clear();

    SceneObject::Destroy(&parent);
    EXPECT_FALSE(parentRef);
    EXPECT_TRUE(childRef == nullptr);
    EXPECT_FALSE(childComp);
    EXPECT_FALSE(asBase);
    // Children first, OnDisable before OnDestroy.
    EXPECT_EQ(journal, (Journal{"c.OnDisable", "c.OnDestroy", "p.OnDisable", "p.OnDestroy"}));
    EXPECT_EQ(SceneManager::GetActiveScene().RootCount(), 0u);

    journal.clear();
    app.Step(5);
    EXPECT_TRUE(journal.empty());
}

TEST_F(DestroyTest, DestroyingFromInsideAHookIsSafe) {
    auto& victim = SceneObject::Create("victim");
    auto& d = victim.AddComponent<SelfDestroyer>();
    Ref<SelfDestroyer> ref(d);
    app.Step();
    EXPECT_FALSE(ref);
    app.Step(2); // freed at the end of the first frame; nothing touches it afterwards
}

TEST_F(DestroyTest, DestroyingOneComponentLeavesTheObject) {
    auto& o = SceneObject::Create("o");
    auto& r = o.AddComponent<Recorder>(journal, "r");
    Ref<Recorder> ref(r);
    SceneObject::Destroy(&r);
    EXPECT_FALSE(ref);
    EXPECT_EQ(o.GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(o.IsAlive());
    EXPECT_EQ(journal.back(), "r.OnDestroy");
    app.Step();
}

TEST_F(DestroyTest, NeverActivatedObjectGetsNoDestroyHook) {
    auto& o = SceneObject::Create("o");
    o.SetActive(false);
    o.AddComponent<Recorder>(journal, "r");
    SceneObject::Destroy(&o);
    EXPECT_TRUE(journal.empty());
}
