/*
 * Tests coroutines that a component starts and the scheduler resumes frame by frame. Runner holds
 * small routines that append to marks as they progress, and the tests compare that list after a
 * known number of steps. They cover the kinds of wait, routines awaiting each other, and the ways
 * a routine ends: by finishing, by being stopped, or through its object. A routine runs up to its
 * first wait as soon as it is started, so some marks exist before any step.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {

// Runs routines handed to it and counts progress marks.
class Runner : public Component {
public:
    std::vector<std::string> marks;

    Routine Waits(float seconds, bool realtime) {
        marks.push_back("begin");
        // One co_await on a chosen wait: clang 14 crashes splitting a coroutine with co_await in both branches.
        co_await (realtime ? WaitRealtime(seconds) : Wait(seconds));
        marks.push_back("end");
    }
    // Waits before each mark, so nothing is written at the start and n marks need n frames.
    Routine Frames(int n) {
        for (int i = 0; i < n; ++i) {
            co_await NextFrame();
            marks.push_back("f" + std::to_string(i));
        }
    }
    Routine Child() {
        marks.push_back("child-begin");
        co_await NextFrame();
        marks.push_back("child-end");
    }
    Routine Parent() {
        marks.push_back("parent-begin");
        co_await Child();
        marks.push_back("parent-end");
    }
    // The flag is held by reference across both waits, so the caller's variable must outlive the
    // routine.
    Routine Until(const bool& flag) {
        co_await WaitUntil([&flag] { return flag; });
        marks.push_back("until");
        co_await WaitWhile([&flag] { return flag; });
        marks.push_back("while");
    }
    Routine Fixed() {
        co_await WaitFixedStep();
        marks.push_back(Time::inFixedTimeStep ? "in-fixed" : "outside");
    }
    Routine StopsItself() {
        marks.push_back("a");
        // Stops the very routine that is running: the body still goes on to its next co_await but
        // is not resumed from there.
        StopAllRoutines();
        co_await NextFrame();
        marks.push_back("never");
    }
};

struct RoutineTest : ::testing::Test {
    testing_support::TestApp app;
    Runner* runner = nullptr;
    void SetUp() override {
        app.LoadEmptyScene();
        runner = &SceneObject::Create("runner").AddComponent<Runner>();
    }
};

} // namespace

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWaitAndResumesOnLaterFrames) {
    runner->StartRoutine(runner->Frames(3));
    EXPECT_TRUE(runner->marks.empty());
    app.Step();
    EXPECT_EQ(runner->marks, (std::vector<std::string>{"f0"}));
    // More steps than the two marks left, to show that a finished routine adds nothing.
    app.Step(5);
    EXPECT_EQ(runner->marks.size(), 3u);
}

TEST_F(RoutineTest, ScaledWaitStandsStillAtTimeScaleZeroWhileRealtimeRuns) {
    // Time scale is global; it goes back to 1 below so that the scaled wait can finish.
    Time::timeScale = 0;
    auto& other = SceneObject::Create("other").AddComponent<Runner>();
    auto scaled = runner->StartRoutine(runner->Waits(0.5f, false));
    other.StartRoutine(other.Waits(0.5f, true));
    app.StepSeconds(1.0f);
    EXPECT_EQ(runner->marks, (std::vector<std::string>{"begin"}));
    EXPECT_TRUE(scaled.IsRunning());
    EXPECT_EQ(other.marks, (std::vector<std::string>{"begin", "end"}));
    Time::timeScale = 1;
    // Slightly more than the 0.5 s wait, to leave room for whole frames.
    app.StepSeconds(0.55f);
    EXPECT_EQ(runner->marks.back(), "end");
    EXPECT_FALSE(scaled.IsRunning());
}

TEST_F(RoutineTest, WaitEndsAfterItsDurationNotBefore) {
    runner->StartRoutine(runner->Waits(0.25f, false));
    app.Step(14); // 0.233 s
    EXPECT_EQ(runner->marks.size(), 1u);
    // 16 frames are about 0.267 s, past the 0.25 s wait.
    app.Step(2);
    EXPECT_EQ(runner->marks.size(), 2u);
}

TEST_F(RoutineTest, AwaitingARoutineContinuesWhenItEnds) {
    runner->StartRoutine(runner->Parent());
    // The child also starts at once, within the parent's own start.
    EXPECT_EQ(runner->marks, (std::vector<std::string>{"parent-begin", "child-begin"}));
    // One frame ends the child, and the parent goes on in that same frame.
    app.Step();
    EXPECT_EQ(runner->marks,
              (std::vector<std::string>{"parent-begin", "child-begin", "child-end", "parent-end"}));
}

TEST_F(RoutineTest, AwaitingAHandleWaitsForThatRoutine) {
    auto frames = runner->StartRoutine(runner->Frames(3));
    // Runner and handle are parameters, not captures: a coroutine keeps its parameters in its
    // frame, while captures stay in the lambda object and are lost with it.
    auto waiter = [](Runner& r, RoutineHandle h) -> Routine {
        co_await h;
        r.marks.push_back("after");
    };
    runner->StartRoutine(waiter(*runner, frames));
    app.Step(5);
    EXPECT_EQ(runner->marks, (std::vector<std::string>{"f0", "f1", "f2", "after"}));
}

TEST_F(RoutineTest, UntilAndWhileFollowTheirPredicate) {
    bool flag = false;
    runner->StartRoutine(runner->Until(flag));
    app.Step(3);
    EXPECT_TRUE(runner->marks.empty());
    flag = true;
    // Two steps with the flag still true show that the second wait holds until it turns false.
    app.Step(2);
    EXPECT_EQ(runner->marks, (std::vector<std::string>{"until"}));
    flag = false;
    app.Step();
    EXPECT_EQ(runner->marks.back(), "while");
}

TEST_F(RoutineTest, FixedStepWaitResumesInsideTheFixedStep) {
    runner->StartRoutine(runner->Fixed());
    // Fixed steps are less frequent than frames, so a single frame might contain none.
    app.Step(3);
    EXPECT_EQ(runner->marks, (std::vector<std::string>{"in-fixed"}));
}

TEST_F(RoutineTest, DeactivationAndDestructionEndRoutinesButDisablingDoesNot) {
    // Far more frames than are stepped here, so the routine cannot end by finishing.
    auto h = runner->StartRoutine(runner->Frames(100));
    runner->SetEnabled(false);
    app.Step(2);
    EXPECT_TRUE(h.IsRunning());
    EXPECT_EQ(runner->marks.size(), 2u);

    runner->GetObject().SetActive(false);
    // Checked without a step: deactivation ends the routine at once.
    EXPECT_FALSE(h.IsRunning());
    runner->GetObject().SetActive(true);
    app.Step(2);
    EXPECT_EQ(runner->marks.size(), 2u) << "reactivation does not resume a stopped routine";

    auto h2 = runner->StartRoutine(runner->Frames(100));
    SceneObject::Destroy(&runner->GetObject());
    EXPECT_FALSE(h2.IsRunning());
    // Runs on after the destruction, to show that nothing resumes the ended routine.
    app.Step(2);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectFailsLoudly) {
    // Created before the failing start, so that it catches the error.
    CaptureLogSink log;
    runner->GetObject().SetActive(false);
    auto h = runner->StartRoutine(runner->Frames(1));
    // The refused start returns an empty handle.
    EXPECT_FALSE(h);
    EXPECT_TRUE(log.ContainsError("inactive"));
}

TEST_F(RoutineTest, StopByHandleAndSelfStop) {
    auto h = runner->StartRoutine(runner->Frames(10));
    app.Step();
    runner->StopRoutine(h);
    app.Step(3);
    // Only "f0" from the one frame before the stop.
    EXPECT_EQ(runner->marks.size(), 1u);

    runner->marks.clear();
    runner->StartRoutine(runner->StopsItself());
    app.Step(2);
    EXPECT_EQ(runner->marks, (std::vector<std::string>{"a"}));
    // Both the routine stopped by handle and the one that stopped itself must have left the
    // scheduler.
    EXPECT_EQ(app.App().GetRuntime().Routines().ActiveCount(), 0u);
}
