#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Observable.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {
struct StreamsTest : ::testing::Test {
    testing_support::TestApp app;
    void SetUp() override { app.LoadEmptyScene(); }
};
struct Holder : Component {};
} // namespace

TEST_F(StreamsTest, EveryUpdateAndEveryFixedUpdateUntilDisposed) {
    int frames = 0, steps = 0;
    auto f = rx::EveryUpdate([&] { ++frames; });
    auto s = rx::EveryFixedUpdate([&] { ++steps; });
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
    rx::Timer(0.5f, [&] { ++scaled; });
    rx::Timer(
        0.5f, [&] { ++real; }, true);
    Time::timeScale = 0;
    app.StepSeconds(1.0f);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 1);
    Time::timeScale = 1;
    app.StepSeconds(1.0f);
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(real, 1);
}

TEST_F(StreamsTest, AddToDisposesWithTheComponentAndCompositeDisposesAll) {
    int count = 0;
    auto& holder = SceneObject::Create("h").AddComponent<Holder>();
    rx::EveryUpdate([&] { ++count; }).AddTo(holder);
    app.Step(2);
    SceneObject::Destroy(&holder.GetObject());
    app.Step(2);
    EXPECT_EQ(count, 2);

    rx::CompositeDisposable group;
    int a = 0;
    rx::EveryUpdate([&] { ++a; }).AddTo(group);
    rx::EveryUpdate([&] { ++a; }).AddTo(group);
    app.Step();
    group.Dispose();
    app.Step();
    EXPECT_EQ(a, 2);
    // A disposed group disposes what is added later at once.
    auto late = rx::EveryUpdate([&] { ++a; });
    group.Add(late);
    EXPECT_TRUE(late.IsDisposed());
}

TEST_F(StreamsTest, DisposingFromInsideTheCallbackIsSafe) {
    int count = 0;
    rx::Disposable self;
    self = rx::EveryUpdate([&] {
        ++count;
        self.Dispose();
    });
    app.Step(3);
    EXPECT_EQ(count, 1);
}
