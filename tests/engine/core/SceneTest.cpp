/*
 * Checks what a scene load replaces, what survives it, when the switch happens and in which order
 * new objects are set up. Builders registered by path fill the scenes, and Recorder components
 * write their lifecycle calls to a shared Journal that the tests search or compare. A load
 * requested through SceneManager takes effect during the next Step, so checks of the new scene
 * come after one.
 */
#include <gtest/gtest.h>

#include "engine/core/FindObjects.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Context.h"
#include "tests/support/Recorder.h"
#include "tests/support/TestApp.h"

using namespace engine;
using testing_support::Journal;
using testing_support::Recorder;

namespace {
struct Service {
    int value = 7;
};
struct NeedsService : Component {
    int seen = -1;
    void Inject(Context& c) override { seen = c.Resolve<Service>().value; }
};
} // namespace

TEST(SceneLoading, ReplacesEverythingButKeptObjectsAtTheEndOfTheFrame) {
    // The journal and the service are declared before the app: locals are destroyed in reverse
    // order, so both still exist while the app shuts down.
    Journal journal;
    Service service;
    testing_support::TestApp app;
    SceneRegistry::Register("Tests/First", [&](Scene& s) {
        // The binding has to be in place by the time NeedsService is injected, because it resolves
        // the service there.
        s.GetContext().Bind(service);
        auto& o = s.CreateObject("first");
        o.AddComponent<Recorder>(journal, "first");
        o.AddComponent<NeedsService>();
        auto& kept = s.CreateObject("kept");
        kept.AddComponent<Recorder>(journal, "kept");
        SceneManager::KeepBetweenScenes(kept);
    });
    SceneRegistry::Register("Tests/Second", [&](Scene& s) {
        s.CreateObject("second").AddComponent<Recorder>(journal, "second");
    });

    app.LoadScene("Tests/First");
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "First");
    EXPECT_EQ(app.Find<NeedsService>()->seen, 7);
    Ref<SceneObject> first(app.FindObject("first"));
    app.Step();

    // Drops the entries of the first load, so those searched below come from the switch.
    journal.clear();
    // The last part of the path is enough to name a scene: "Second" finds "Tests/Second".
    EXPECT_TRUE(SceneManager::LoadScene("Second"));
    EXPECT_TRUE(first) << "the load happens at the end of the frame";
    app.Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(SceneManager::GetActiveScene().Path(), "Tests/Second");
    EXPECT_EQ(SceneManager::ActiveBuildIndex(), SceneRegistry::Find("Tests/Second")->buildIndex);
    EXPECT_NE(app.FindObject("kept"), nullptr);
    EXPECT_NE(app.FindObject("second"), nullptr);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "first.OnDestroy"), journal.end());
    EXPECT_EQ(std::find(journal.begin(), journal.end(), "kept.OnDestroy"), journal.end());

    // By build index as well, and an unknown scene changes nothing.
    CaptureLogSink log;
    EXPECT_FALSE(SceneManager::LoadScene("Tests/Nowhere"));
    EXPECT_TRUE(log.ContainsError("Tests/Nowhere"));
    EXPECT_TRUE(SceneManager::LoadScene(SceneRegistry::Find("Tests/First")->buildIndex));
    app.Step();
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "First");
}

TEST(SceneLoading, BuilderObjectsAreInjectedBeforeAnyIsCreated) {
    Journal journal;
    testing_support::TestApp app;
    SceneRegistry::Register("Tests/Order", [&](Scene& s) {
        s.CreateObject("a").AddComponent<Recorder>(journal, "a");
        s.CreateObject("b").AddComponent<Recorder>(journal, "b");
    });
    app.LoadScene("Tests/Order");
    // Both objects are injected before a's OnCreate, so OnCreate can use what b received; creating
    // and enabling then go object by object.
    EXPECT_EQ(journal,
              (Journal{"a.Inject", "b.Inject", "a.OnCreate", "a.OnEnable", "b.OnCreate", "b.OnEnable"}));
}
