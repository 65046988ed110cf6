#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/di/Instantiator.h"
#include "engine/di/Prefab.h"
#include "tests/support/Recorder.h"
#include "tests/support/TestApp.h"

using namespace engine;
using testing_support::Journal;
using testing_support::Recorder;
using testing_support::TestApp;

namespace {

struct LifecycleTest : ::testing::Test {
    Journal journal; // outlives the app: components write to it while the app shuts down
    TestApp app;
    void SetUp() override { app.LoadEmptyScene(); }
};

// Records the order of Update and LateUpdate across two components in one frame.
class OrderProbe : public Component {
public:
    OrderProbe(Journal& j, std::string tag) : _j(&j), _tag(std::move(tag)) {}
    void Update() override { _j->push_back(_tag + ".Update"); }
    void LateUpdate() override { _j->push_back(_tag + ".LateUpdate"); }

private:
    Journal* _j;
    std::string _tag;
};

} // namespace

TEST_F(LifecycleTest, InstantiatedTemplateIsInjectedBeforeCreationAndStartsBeforeItsFirstUpdate) {
    const Prefab& prefab = PrefabRegistry::Register("Probe", [&](SceneObject& root) {
        root.AddComponent<Recorder>(journal, "a");
        auto& child = SceneObject::Create("child", &root.GetTransform());
        child.AddComponent<Recorder>(journal, "b");
    });
    Instantiator::Instantiate(prefab);
    // Everything in the hierarchy is injected before anything is created.
    ASSERT_GE(journal.size(), 6u);
    EXPECT_EQ(Journal(journal.begin(), journal.begin() + 2), (Journal{"a.Inject", "b.Inject"}));
    EXPECT_EQ(Journal(journal.begin() + 2, journal.end()),
              (Journal{"a.OnCreate", "a.OnEnable", "b.OnCreate", "b.OnEnable"}));
    journal.clear();
    app.Step();
    EXPECT_EQ(journal,
              (Journal{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
    journal.clear();
    app.Step(3);
    EXPECT_TRUE(journal.empty()) << "Start and the first-call notes happen once";
}

TEST_F(LifecycleTest, LateUpdateRunsAfterEveryUpdateOfTheFrame) {
    auto& a = SceneObject::Create("a");
    a.AddComponent<OrderProbe>(journal, "a");
    auto& b = SceneObject::Create("b");
    b.AddComponent<OrderProbe>(journal, "b");
    app.Step();
    EXPECT_EQ(journal, (Journal{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, FiftyFixedStepsPerSecondAtSixtyFramesPerSecond) {
    auto& o = SceneObject::Create("o");
    auto& r = o.AddComponent<Recorder>(journal, "r");
    app.Step(60);
    EXPECT_EQ(r.fixedUpdates, 50);
    EXPECT_EQ(r.updates, 60);
    app.Step(60);
    EXPECT_EQ(r.fixedUpdates, 100);
}

TEST_F(LifecycleTest, SlowFrameIsClampedAndPauseStopsFixedSteps) {
    auto& o = SceneObject::Create("o");
    auto& r = o.AddComponent<Recorder>(journal, "r");
    app.App().Tick(5.0f); // one hitch of five seconds
    EXPECT_LE(r.fixedUpdates, static_cast<int>(Time::maximumDeltaTime / Time::fixedDeltaTime) + 1);
    EXPECT_FLOAT_EQ(Time::deltaTime, Time::maximumDeltaTime);
    int before = r.fixedUpdates;
    Time::timeScale = 0;
    app.Step(30);
    EXPECT_EQ(r.fixedUpdates, before);
    EXPECT_EQ(Time::deltaTime, 0.0f);
    EXPECT_GT(Time::unscaledDeltaTime, 0.0f);
}

TEST_F(LifecycleTest, ComponentEnabledDuringUpdateStartsOnTheNextFrame) {
    auto& o = SceneObject::Create("o");
    auto& r = o.AddComponent<Recorder>(journal, "late");
    r.SetEnabled(false);
    app.Step();
    EXPECT_TRUE(std::find(journal.begin(), journal.end(), "late.Start") == journal.end());
    r.SetEnabled(true);
    EXPECT_EQ(journal.back(), "late.OnEnable");
    app.Step();
    EXPECT_EQ(r.updates, 1);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "late.Start"), journal.end());
}

TEST_F(LifecycleTest, ActivationCascadesThroughTheHierarchy) {
    auto& parent = SceneObject::Create("parent");
    auto& child = SceneObject::Create("child", &parent.GetTransform());
    auto& grandChild = SceneObject::Create("grandchild", &child.GetTransform());
    auto& rc = child.AddComponent<Recorder>(journal, "c");
    auto& rg = grandChild.AddComponent<Recorder>(journal, "g");
    journal.clear();

    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(rg.IsLive());
    EXPECT_EQ(journal, (Journal{"c.OnDisable", "g.OnDisable"}));

    // An inactive child stays inactive when its parent comes back.
    journal.clear();
    grandChild.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(journal, (Journal{"c.OnEnable"}));
    EXPECT_TRUE(rc.IsLive());
    EXPECT_FALSE(grandChild.ActiveInHierarchy());

    // A component disabled while its object is inactive is not enabled by the cascade.
    parent.SetActive(false);
    rc.SetEnabled(false);
    journal.clear();
    parent.SetActive(true);
    EXPECT_TRUE(journal.empty());
}

TEST_F(LifecycleTest, CreationWaitsUntilTheObjectIsFirstActive) {
    auto& parent = SceneObject::Create("parent");
    parent.SetActive(false);
    auto& child = SceneObject::Create("child", &parent.GetTransform());
    child.AddComponent<Recorder>(journal, "c");
    EXPECT_TRUE(journal.empty());
    parent.SetActive(true);
    EXPECT_EQ(journal, (Journal{"c.Inject", "c.OnCreate", "c.OnEnable"}));
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveParentDeactivates) {
    auto& off = SceneObject::Create("off");
    off.SetActive(false);
    auto& o = SceneObject::Create("o");
    auto& r = o.AddComponent<Recorder>(journal, "o");
    o.GetTransform().SetParent(&off.GetTransform());
    EXPECT_FALSE(o.ActiveInHierarchy());
    EXPECT_FALSE(r.IsLive());
    o.GetTransform().SetParent(nullptr);
    EXPECT_TRUE(r.IsLive());
}
