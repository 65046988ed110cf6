/*
 * Pins down when and in what order the engine calls component hooks, using small components that
 * write to a journal or string which the tests then compare. Inject, OnCreate and OnEnable run as
 * soon as an object is active, while Start and the per-frame hooks wait for the app to step. Tests
 * therefore often clear the log between setup and step, to look at one phase alone. The later
 * tests change or destroy components during the Update walk and also count what is left in the
 * lifecycle's lists.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "engine/core/Lifecycle.h"
#include "engine/core/Runtime.h"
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
    // Must stay declared before the app, because members are destroyed in reverse order.
    Journal journal; // outlives the app: components write to it while the app shuts down
    TestApp app;
    void SetUp() override { app.LoadEmptyScene(); }
};

// Records the order of Update and LateUpdate across two components in one frame.
class OrderProbe : public Component {
public:
    // Keeps a pointer to the journal, which must outlive the component.
    OrderProbe(Journal& j, std::string tag) : _j(&j), _tag(std::move(tag)) {}
    void Update() override { _j->push_back(_tag + ".Update"); }
    void LateUpdate() override { _j->push_back(_tag + ".LateUpdate"); }

private:
    Journal* _j;
    std::string _tag;
};

// Writes its tag at every Update; the next Update also runs a one-shot act (on another component).
class Actor : public Component {
public:
    Actor(std::string& log, char tag) : _log(&log), _tag(tag) {}
    std::function<void()> act;

protected:
    // The tag is written before the act runs, so an actor that destroys itself still appears in
    // that frame's log.
    void Update() override {
        *_log += _tag;
        // The exchange empties the member before the call, so the act runs once, and from a local
        // copy that stays valid even if the act destroys this component.
        if (auto once = std::exchange(act, nullptr)) once();
    }

private:
    std::string* _log;
    char _tag;
};

// Overrides no per-frame hook, so it leaves every list after its first frame.
class Passive : public Component {};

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
    // The size check above keeps these iterator ranges valid: two Inject notes come first, then
    // the creation notes, object by object.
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
    // Creation order decides within each phase, but a's LateUpdate still waits for b's Update.
    EXPECT_EQ(journal, (Journal{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, FiftyFixedStepsPerSecondAtSixtyFramesPerSecond) {
    auto& o = SceneObject::Create("o");
    auto& r = o.AddComponent<Recorder>(journal, "r");
    app.Step(60);
    // Sixty frames make one second, which holds 50 fixed steps of 0.02 s, so some frames run none.
    EXPECT_EQ(r.fixedUpdates, 50);
    EXPECT_EQ(r.updates, 60);
    app.Step(60);
    // A second run doubles the count exactly: time left over from one frame is carried on, not
    // lost.
    EXPECT_EQ(r.fixedUpdates, 100);
}

TEST_F(LifecycleTest, SlowFrameIsClampedAndPauseStopsFixedSteps) {
    auto& o = SceneObject::Create("o");
    auto& r = o.AddComponent<Recorder>(journal, "r");
    app.App().Tick(5.0f); // one hitch of five seconds
    // Without the clamp, five seconds at 0.02 s would mean 250 fixed steps in one frame. The extra
    // one allows for rounding and time carried over.
    EXPECT_LE(r.fixedUpdates, static_cast<int>(Time::maximumDeltaTime / Time::fixedDeltaTime) + 1);
    EXPECT_FLOAT_EQ(Time::deltaTime, Time::maximumDeltaTime);
    int before = r.fixedUpdates;
    Time::timeScale = 0;
    app.Step(30);
    EXPECT_EQ(r.fixedUpdates, before);
    // Scaled time stops at a time scale of 0, while unscaled time goes on for whatever must run
    // during a pause.
    EXPECT_EQ(Time::deltaTime, 0.0f);
    EXPECT_GT(Time::unscaledDeltaTime, 0.0f);
}

TEST_F(LifecycleTest, ComponentEnabledDuringUpdateStartsOnTheNextFrame) {
    auto& o = SceneObject::Create("o");
    auto& r = o.AddComponent<Recorder>(journal, "late");
    // Disabled after creation but before its first frame, so OnCreate has run and Start is still
    // owed.
    r.SetEnabled(false);
    app.Step();
    EXPECT_TRUE(std::find(journal.begin(), journal.end(), "late.Start") == journal.end());
    r.SetEnabled(true);
    // OnEnable runs inside SetEnabled; Start waits for the next step and comes in the same frame
    // as the first Update.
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
    // Drops the notes from creation, so only those caused by the switching are compared.
    journal.clear();

    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    // The child's own flag is untouched; only its state in the hierarchy follows the parent.
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(rg.IsLive());
    // Deactivation goes from parent to child, the reverse of destruction, where children come
    // first.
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
    // The child's component is disabled and the grandchild is still inactive by its own flag, so
    // nobody is enabled.
    EXPECT_TRUE(journal.empty());
}

TEST_F(LifecycleTest, CreationWaitsUntilTheObjectIsFirstActive) {
    auto& parent = SceneObject::Create("parent");
    parent.SetActive(false);
    auto& child = SceneObject::Create("child", &parent.GetTransform());
    child.AddComponent<Recorder>(journal, "c");
    // Under an inactive parent not even injection happens; all three steps run together once the
    // parent is activated.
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
    // A null parent makes it a root again, and its own active flag, never cleared, brings it back
    // to life.
    o.GetTransform().SetParent(nullptr);
    EXPECT_TRUE(r.IsLive());
}

// One component acts on another in the middle of the Update walk: those that left are not called (their
// memory may be gone), the others keep their order, and one that comes back joins at the end next frame.
TEST_F(LifecycleTest, ComponentsLeavingAndRejoiningDuringTheUpdateWalk) {
    // Each case names the actor and its target by index (0 to 2 for A to C), then the letters
    // expected in the frame of the act and in the one after. When A toggles B, B loses its place
    // and is skipped, giving AC, then rejoins at the end, giving ACB. When C toggles A, A has
    // already run, so the frame reads ABC and the next BCA.
    enum class Act { Disable, DisableAndEnable, DestroyComponent, DestroyObject };
    struct Case {
        const char* name;
        int actor, target;
        Act act;
        const char* actFrame;
        const char* nextFrame;
    };
    const Case cases[] = {
        {"a later one disabled", 0, 2, Act::Disable, "AB", "AB"},
        {"an earlier one disabled", 2, 0, Act::Disable, "ABC", "BC"},
        {"a later one toggled", 0, 1, Act::DisableAndEnable, "AC", "ACB"},
        {"an earlier one toggled", 2, 0, Act::DisableAndEnable, "ABC", "BCA"},
        {"a later one destroyed", 0, 1, Act::DestroyComponent, "AC", "AC"},
        {"a later object destroyed", 1, 2, Act::DestroyObject, "AB", "AB"},
        {"itself destroyed", 1, 1, Act::DestroyComponent, "ABC", "AC"},
    };
    for (const Case& c : cases) {
        // Unloads the actors of the case before, whose log string ended with its loop pass, so no
        // step can make them write to it.
        app.LoadEmptyScene();
        std::string log;
        Actor* actors[3];
        for (int i = 0; i < 3; ++i)
            actors[i] = &SceneObject::Create("o").AddComponent<Actor>(log, static_cast<char>('A' + i));
        app.Step(); // started
        Actor* target = actors[c.target];
        // The target and the act are captured by value, since the lambda runs later, inside the
        // actor's next Update.
        actors[c.actor]->act = [target, act = c.act] {
            switch (act) {
            case Act::Disable:
                target->SetEnabled(false);
                break;
            case Act::DisableAndEnable:
                target->SetEnabled(false);
                target->SetEnabled(true);
                break;
            case Act::DestroyComponent:
                // Passing the component destroys it alone; the object case below passes the owner
                // and takes everything on it.
                SceneObject::Destroy(target);
                break;
            case Act::DestroyObject:
                SceneObject::Destroy(&target->GetObject());
                break;
            }
        };
        // The starting frame has already logged ABC, which is not part of what is compared.
        log.clear();
        app.Step();
        EXPECT_EQ(log, c.actFrame) << c.name;
        log.clear();
        app.Step();
        EXPECT_EQ(log, c.nextFrame) << c.name;
        // The list must hold as many live entries as letters were just logged, so those that left
        // are no longer counted.
        EXPECT_EQ(Runtime::Current().GetLifecycle().LiveCount(Lifecycle::UpdateList), log.size()) << c.name;
    }
}

TEST_F(LifecycleTest, ComponentWithoutPerFrameHooksLeavesTheListsWithoutDisturbingTheOthers) {
    std::string log;
    // Passive ones between the actors leave during the walk itself.
    for (int i = 0; i < 3; ++i) {
        // A passive component is created before each actor, so a removal that shifted the walk
        // would skip or repeat a neighbour and break ABC.
        SceneObject::Create("p").AddComponent<Passive>();
        SceneObject::Create("a").AddComponent<Actor>(log, static_cast<char>('A' + i));
    }
    app.Step(2);
    EXPECT_EQ(log, "ABCABC");
    const Lifecycle& lifecycle = Runtime::Current().GetLifecycle();
    EXPECT_EQ(lifecycle.LiveCount(Lifecycle::UpdateList), 3u);
    // Actors override only Update, so after their first frame they too have left the other two
    // lists.
    EXPECT_EQ(lifecycle.LiveCount(Lifecycle::LateUpdateList), 0u);
    EXPECT_EQ(lifecycle.LiveCount(Lifecycle::FixedUpdateList), 0u);
}
