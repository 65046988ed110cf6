#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/routine/Routine.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {

// Notes the frame on which a short wait, started late in a long session, ends.
class LateWaiter : public Component {
public:
    long endedOn = -1;
    Routine WaitFor(float seconds, bool realtime) {
        co_await (realtime ? WaitRealtime(seconds) : Wait(seconds));
        endedOn = Time::frameCount;
    }
};

constexpr double kTenHours = 10 * 3600.0;

// Ten simulated hours in one-second frames with one fixed step each: whole seconds, so the clocks are exact
// there and any loss after it comes from their resolution.
void RunTenHours(testing_support::TestApp& app) {
    Time::maximumDeltaTime = 1.0f;
    Time::fixedDeltaTime = 1.0f;
    app.Step(static_cast<int>(kTenHours));
    ASSERT_DOUBLE_EQ(Time::time, kTenHours);
    ASSERT_DOUBLE_EQ(Time::unscaledTime, kTenHours);
    ASSERT_DOUBLE_EQ(Time::fixedTime, kTenHours);
}

testing_support::TestAppOptions OneSecondFrames() {
    testing_support::TestAppOptions o;
    o.dt = 1.0f;
    return o;
}

} // namespace

TEST(FrameClock, AfterTenHoursAMillisecondFrameStillMovesEveryClock) {
    testing_support::TestApp app(OneSecondFrames());
    app.LoadEmptyScene();
    RunTenHours(app);

    const double time = Time::time, unscaled = Time::unscaledTime;
    app.App().Tick(0.001f);
    EXPECT_NEAR(Time::time - time, 0.001, 1e-7);
    EXPECT_NEAR(Time::unscaledTime - unscaled, 0.001, 1e-7);

    // Paused game time stands still while the real-time clock goes on.
    Time::timeScale = 0;
    app.App().Tick(0.001f);
    EXPECT_NEAR(Time::time - time, 0.001, 1e-7);
    EXPECT_NEAR(Time::unscaledTime - unscaled, 0.002, 1e-7);
    Time::timeScale = 1;
}

TEST(FrameClock, AfterTenHoursFiveMillisecondWaitsEndOnTheirFifthMillisecondFrame) {
    testing_support::TestApp app(OneSecondFrames());
    app.LoadEmptyScene();
    RunTenHours(app);

    auto& scaled = SceneObject::Create("scaled").AddComponent<LateWaiter>();
    auto& realtime = SceneObject::Create("realtime").AddComponent<LateWaiter>();
    scaled.StartRoutine(scaled.WaitFor(0.005f, false));
    realtime.StartRoutine(realtime.WaitFor(0.005f, true));
    const long startFrame = Time::frameCount;
    for (int i = 0; i < 10; ++i)
        app.App().Tick(0.001f);
    // A float clock at ten hours moves in steps of about 4 ms: the wait would end a frame or more off.
    EXPECT_EQ(scaled.endedOn, startFrame + 5);
    EXPECT_EQ(realtime.endedOn, startFrame + 5);
}
