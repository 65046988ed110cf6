#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/StreamScheduler.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {
struct Holder : Component {
    int calls = 0;
};
struct StreamsTest : ::testing::Test {
    testing_support::TestApp app;
    Holder* holder = nullptr;
    void SetUp() override {
        app.LoadEmptyScene();
        holder = &SceneObject::Create("h").AddComponent<Holder>();
    }
};

// Every owned form, counting into its owner's own memory, so a call after the owner is freed is a
// use after free.
struct OwnedStream {
    std::string name;
    std::function<rx::Disposable(Holder&)> make;
};
const OwnedStream kOwnedStreams[] = {
    {"EveryUpdate", [](Holder& h) { return rx::EveryUpdate(h, [&h] { ++h.calls; }); }},
    {"EveryFixedUpdate", [](Holder& h) { return rx::EveryFixedUpdate(h, [&h] { ++h.calls; }); }},
    {"Timer", [](Holder& h) { return rx::Timer(h, 0.5f, [&h] { ++h.calls; }); }},
    {"TimerRealtime", [](Holder& h) { return rx::TimerRealtime(h, 0.5f, [&h] { ++h.calls; }); }},
};
} // namespace

TEST_F(StreamsTest, EveryUpdateAndEveryFixedUpdateUntilDisposed) {
    int frames = 0, steps = 0;
    auto f = rx::EveryUpdate(*holder, [&] { ++frames; });
    auto s = rx::EveryFixedUpdate(*holder, [&] { ++steps; });
    app.Step(60);
    EXPECT_EQ(frames, 60);
    EXPECT_EQ(steps, 50);
    f.Dispose();
    s.Dispose();
    app.Step(10);
    EXPECT_EQ(frames, 60);
    EXPECT_EQ(steps, 50);
}

TEST_F(StreamsTest, TimerFiresOnceInScaledOrRealTime) {
    int scaled = 0, real = 0;
    rx::Timer(*holder, 0.5f, [&] { ++scaled; });
    rx::TimerRealtime(*holder, 0.5f, [&] { ++real; });
    Time::timeScale = 0;
    app.StepSeconds(1.0f);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 1);
    Time::timeScale = 1;
    app.StepSeconds(1.0f);
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(real, 1);
}

// The owner's destruction disposes the subscription itself (the handle says so at once), whether the
// object goes or only the component; an inactive object or a disabled component keeps its streams.
TEST_F(StreamsTest, OwnedStreamsAreDisposedWithTheirOwnerAndOutliveItsDeactivation) {
    for (const auto& stream : kOwnedStreams) {
        SCOPED_TRACE(stream.name);
        auto& object = SceneObject::Create("owner");
        auto& owner = object.AddComponent<Holder>();
        rx::Disposable d = stream.make(owner);
        object.SetActive(false);
        app.Step(20);
        EXPECT_FALSE(d.IsDisposed());
        app.Step(20);
        EXPECT_GT(owner.calls, 0) << "an inactive owner keeps its streams";

        auto& second = object.AddComponent<Holder>();
        rx::Disposable e = stream.make(second);
        second.SetEnabled(false);
        object.SetActive(true);
        SceneObject::Destroy(&second); // the component alone
        EXPECT_TRUE(e.IsDisposed());
        SceneObject::Destroy(&object);
        EXPECT_TRUE(d.IsDisposed());
        app.Step(40); // both freed at the end of the first frame; nothing may call into them
        EXPECT_EQ(Runtime::Current().Streams().ActiveCount(), 0u);
    }
}

TEST_F(StreamsTest, AStreamOwnedByADestroyedComponentIsDisposedAtOnce) {
    for (const auto& stream : kOwnedStreams) {
        SCOPED_TRACE(stream.name);
        auto& owner = SceneObject::Create("owner").AddComponent<Holder>();
        SceneObject::Destroy(&owner.GetObject());
        rx::Disposable d = stream.make(owner); // e.g. from OnDestroy
        EXPECT_TRUE(d.IsDisposed());
        app.Step(40);
        EXPECT_EQ(Runtime::Current().Streams().ActiveCount(), 0u);
    }
}

TEST_F(StreamsTest, UnownedStreamsRunUntilDisposed) {
    int frames = 0, fired = 0;
    auto f = rx::EveryUpdateUnowned([&] { ++frames; });
    rx::TimerUnowned(0.25f, [&] { ++fired; });
    rx::TimerRealtimeUnowned(0.25f, [&] { ++fired; });
    SceneObject::Destroy(&holder->GetObject());
    app.StepSeconds(0.5f);
    EXPECT_EQ(frames, 30);
    EXPECT_EQ(fired, 2);
    f.Dispose();
    EXPECT_EQ(Runtime::Current().Streams().ActiveCount(), 0u);
}

TEST_F(StreamsTest, AddToDisposesWithTheComponentAndCompositeDisposesAll) {
    int count = 0;
    rx::EveryUpdateUnowned([&] { ++count; }).AddTo(*holder);
    app.Step(2);
    SceneObject::Destroy(&holder->GetObject());
    app.Step(2);
    EXPECT_EQ(count, 2);

    rx::CompositeDisposable group;
    int a = 0;
    rx::EveryUpdateUnowned([&] { ++a; }).AddTo(group);
    rx::EveryUpdateUnowned([&] { ++a; }).AddTo(group);
    app.Step();
    group.Dispose();
    app.Step();
    EXPECT_EQ(a, 2);
    // A disposed group disposes what is added later at once.
    auto late = rx::EveryUpdateUnowned([&] { ++a; });
    group.Add(late);
    EXPECT_TRUE(late.IsDisposed());
}

TEST_F(StreamsTest, DisposingFromInsideTheCallbackIsSafe) {
    int count = 0;
    rx::Disposable self;
    self = rx::EveryUpdate(*holder, [&] {
        ++count;
        self.Dispose();
    });
    app.Step(3);
    EXPECT_EQ(count, 1);
}

// A component owning many subscriptions at once (a spawner's timers) keeps them all, however many finish.
TEST_F(StreamsTest, AComponentOwnsManyStreamsAtOnce) {
    int fired = 0;
    for (int i = 0; i < 200; ++i)
        rx::Timer(*holder, 0.01f * static_cast<float>(i % 20), [&] { ++fired; });
    int frames = 0;
    auto every = rx::EveryUpdate(*holder, [&] { ++frames; });
    app.StepSeconds(0.5f);
    EXPECT_EQ(fired, 200);
    EXPECT_EQ(frames, 30);
    SceneObject::Destroy(&holder->GetObject());
    EXPECT_TRUE(every.IsDisposed());
}
