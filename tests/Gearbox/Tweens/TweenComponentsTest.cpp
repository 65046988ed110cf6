/*
 * Drives tween components by stepping simulated time and checks the animated values, the
 * completion flag and the start and complete events. Components are configured while their object
 * is inactive and come to life when it is activated, which applies start values; Execute then
 * begins a run forwards or, with false, backwards. Timing settings belong to the common base and
 * the start and end values to each concrete tween, so there are usually two Configure calls. Runs
 * are mostly stepped about 0.1 s past their duration, so that the exact frame of the ending does
 * not matter.
 */
#include <gtest/gtest.h>

#include "Gearbox/Tweens/AlphaTween.h"
#include "Gearbox/Tweens/CanvasAlphaTween.h"
#include "Gearbox/Tweens/MoveAnchoredTween.h"
#include "Gearbox/Tweens/MoveTween.h"
#include "Gearbox/Tweens/PathTween.h"
#include "Gearbox/Tweens/QuaternionRotationTween.h"
#include "Gearbox/Tweens/RotationTween.h"
#include "Gearbox/Tweens/ScaleTween.h"
#include "Gearbox/Tweens/TransformTween.h"
#include "Gearbox/Tweens/TweensButton.h"
#include "engine/assets/AssetReader.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/Reconfigure.h"
#include "tests/support/TestApp.h"

using namespace engine;
using testing_support::Reconfigure;
using namespace Gearbox::Tweens;

namespace {

// Gives each test its own application with an empty scene, made in SetUp and released with the
// fixture.
class TweenComponentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        app = std::make_unique<testing_support::TestApp>();
        app->LoadEmptyScene();
    }
    /// A component added to an inactive object, configured, then created by activating it.
    template <class T, class F>
    T& Make(F configure, const std::string& name = "Tweened") {
        SceneObject& o = SceneObject::Create(name);
        // Must come before AddComponent: on an active object the component would be created with
        // default settings, before configure has run.
        o.SetActive(false);
        T& t = o.AddComponent<T>();
        configure(t);
        o.SetActive(true);
        return t;
    }
    std::unique_ptr<testing_support::TestApp> app;
};

TEST_F(TweenComponentsTest, ForwardRunSnapsToStartAndReachesTheEnd) {
    int starts = 0, completes = 0;
    auto& t = Make<MoveTween>([](MoveTween& m) {
        // The two calls fill different structs, and the field names pick the overload: first the
        // timing shared by the tweens, then the positions of this one.
        m.Configure({.duration = 1});
        m.Configure({.startPosition = {1, 0, 0}, .endPosition = {3, 0, 0}});
    });
    t.onStart.SubscribeUnowned([&] { ++starts; });
    t.onComplete.SubscribeUnowned([&] { ++completes; });
    EXPECT_EQ(t.GetTransform().LocalPosition(), Vec3(1, 0, 0)) << "start value applied when created";
    // Moved off the path so that the next check can pass only if Execute itself snaps back to the
    // start value.
    t.GetTransform().SetLocalPosition({9, 9, 9});
    t.Execute();
    EXPECT_EQ(t.GetTransform().LocalPosition(), Vec3(1, 0, 0));
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(t.IsCompleted());
    // Half of the 1 s run from 1 to 3 should be near 2; the tolerance leaves room for the frame
    // steps.
    app->StepSeconds(0.5f);
    EXPECT_NEAR(t.GetTransform().LocalPosition().x, 2.0f, 0.05f);
    // 1.1 s in total, past the end, so the value must be exactly the goal and not merely close to
    // it.
    app->StepSeconds(0.6f);
    EXPECT_EQ(t.GetTransform().LocalPosition(), Vec3(3, 0, 0));
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_EQ(completes, 1);
    // After completion the component no longer holds a running tween, so its handle tests false.
    EXPECT_FALSE(t.Tween());

    t.Execute(false); // backwards: snaps to the end and returns to the start
    EXPECT_EQ(t.GetTransform().LocalPosition(), Vec3(3, 0, 0));
    app->StepSeconds(1.1f);
    EXPECT_EQ(t.GetTransform().LocalPosition(), Vec3(1, 0, 0));
    EXPECT_EQ(completes, 2);
}

TEST_F(TweenComponentsTest, InterruptionRewindsOrIsRefused) {
    auto& t = Make<MoveTween>([](MoveTween& m) {
        // With overrideValueOnExecute off, a run starts from the current value instead of snapping
        // to startPosition; that is why the object can start at 4 below.
        m.Configure({.duration = 1, .overrideValueOnExecute = false});
        m.Configure({.startPosition = {0, 0, 0}, .endPosition = {10, 0, 0}});
    });
    int starts = 0;
    t.onStart.SubscribeUnowned([&] { ++starts; });
    t.GetTransform().SetLocalPosition({4, 0, 0});
    t.Execute();
    app->StepSeconds(0.5f);
    const float mid = t.GetTransform().LocalPosition().x;
    // Only asks that the run has clearly left 4, so that the later rewind to 4 is a visible
    // change.
    EXPECT_GT(mid, 4.5f);

    // Changed in the middle of a run; the flag matters when the next Execute finds a tween still
    // playing.
    Reconfigure<AbstractTween>(t, [](auto& c) { c.canBeInterrupted = false; });
    t.Execute(false);
    EXPECT_EQ(starts, 1) << "a playing tween that may not be interrupted refuses";
    // Exact equality is meant: a refused Execute may neither rewind nor move the object.
    EXPECT_EQ(t.GetTransform().LocalPosition().x, mid);

    Reconfigure<AbstractTween>(t, [](auto& c) { c.canBeInterrupted = true; });
    t.Execute(false); // the old run is rewound to where it began (4), the new one starts from there
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(t.GetTransform().LocalPosition(), Vec3(4, 0, 0));
    // Backwards the goal is startPosition, so this run goes from 4 to 0 and not towards 10.
    app->StepSeconds(1.1f);
    EXPECT_EQ(t.GetTransform().LocalPosition(), Vec3(0, 0, 0));
}

TEST_F(TweenComponentsTest, StopKillPauseAndContinue) {
    auto& t = Make<ScaleTween>([](ScaleTween& s) {
        s.Configure({.duration = 1});
        s.Configure({.startScale = {1, 1, 1}, .endScale = {2, 2, 2}});
    });
    t.Execute();
    app->StepSeconds(0.5f);
    // Stop puts the value back to where the run began, while Kill further down leaves it where it
    // is; neither counts as completion.
    t.Stop();
    EXPECT_EQ(t.GetTransform().LocalScale(), Vec3(1, 1, 1));
    EXPECT_FALSE(t.IsCompleted()) << "stopping does not complete";
    app->StepSeconds(1.5f);
    EXPECT_EQ(t.GetTransform().LocalScale(), Vec3(1, 1, 1)) << "a stopped tween stays at its beginning";

    t.Execute();
    app->StepSeconds(0.5f);
    t.Pause();
    const Vec3 paused = t.GetTransform().LocalScale();
    app->StepSeconds(1);
    EXPECT_EQ(t.GetTransform().LocalScale(), paused);
    t.Continue();
    // 0.5 s before the pause and 0.6 s after it make 1.1 s; the paused second does not count
    // towards the duration.
    app->StepSeconds(0.6f);
    EXPECT_TRUE(t.IsCompleted());

    t.Execute();
    app->StepSeconds(0.5f);
    t.Kill();
    const Vec3 killed = t.GetTransform().LocalScale();
    app->StepSeconds(1);
    EXPECT_EQ(t.GetTransform().LocalScale(), killed);
    // The run before this one did complete, so this also shows that Execute clears the completed
    // flag.
    EXPECT_FALSE(t.IsCompleted());
    Reconfigure<AbstractTween>(t, [](auto& c) { c.canBeInterrupted = false; });
    int starts = 0;
    t.onStart.SubscribeUnowned([&] { ++starts; });
    t.Execute(); // a killed tween is not playing, so it does not block
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenComponentsTest, RealTimeRunsUnderAZeroTimeScale) {
    auto& scaled = Make<MoveTween>([](MoveTween& m) {
        m.Configure({.duration = 0.5f});
        m.Configure({.endPosition = {1, 0, 0}});
    });
    // Differs from the tween above only in ignoreTimeScale, so a different outcome can come only
    // from that flag.
    auto& real = Make<MoveTween>([](MoveTween& m) {
        m.Configure({.ignoreTimeScale = true, .duration = 0.5f});
        m.Configure({.endPosition = {1, 0, 0}});
    });
    // A static value shared by the whole program, so it is put back to 1 as soon as the stepping
    // is done.
    Time::timeScale = 0;
    scaled.Execute();
    real.Execute();
    app->StepSeconds(0.6f);
    Time::timeScale = 1;
    EXPECT_TRUE(real.IsCompleted());
    EXPECT_FALSE(scaled.IsCompleted());
    EXPECT_EQ(scaled.GetTransform().LocalPosition(), Vec3(0, 0, 0));
}

TEST_F(TweenComponentsTest, EndlessLoopsNeverComplete) {
    int completes = 0;
    auto& t = Make<MoveTween>([](MoveTween& m) {
        // A loop count of -1 means no end. The 2 s stepped below cover ten passes of 0.2 s, and
        // none of them may fire onComplete.
        m.Configure({.duration = 0.2f, .loopType = engine::tween::LoopType::Yoyo, .loopCount = -1});
        m.Configure({.endPosition = {1, 0, 0}});
    });
    t.onComplete.SubscribeUnowned([&] { ++completes; });
    t.Execute();
    app->StepSeconds(2);
    EXPECT_FALSE(t.IsCompleted());
    EXPECT_EQ(completes, 0);
}

// Timing read from an asset, under the names a builder uses in code: two yoyo loops of half a second.
TEST_F(TweenComponentsTest, TimingReadFromAnAssetDrivesTheRun) {
    // The same struct that code fills by hand; here it is read from JSON and then handed to
    // Configure unchanged.
    AbstractTween::Config timing;
    const auto json = nlohmann::json::parse(
        R"({"duration": 0.5, "easeType": "Linear", "loopType": "Yoyo", "loopCount": 2})");
    AssetReader reader(json, "Scene.json", "tween");
    timing.Read(reader);
    reader.Finish();
    int completes = 0;
    auto& t = Make<MoveTween>([&](MoveTween& m) {
        m.Configure(timing);
        m.Configure({.endPosition = {2, 0, 0}});
    });
    t.onComplete.SubscribeUnowned([&] { ++completes; });
    t.Execute();
    // The end of the first half-second loop, where the yoyo is at its far point of 2.
    app->StepSeconds(0.5f);
    EXPECT_NEAR(t.GetTransform().LocalPosition().x, 2.0f, 0.05f);
    // 0.8 s in, the second loop is on its way back; onComplete belongs to the whole run and has
    // not fired after the first loop.
    app->StepSeconds(0.3f);
    EXPECT_EQ(completes, 0);
    // 1.1 s in total, past two loops of 0.5 s, so the event has now fired exactly once.
    app->StepSeconds(0.3f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(t.GetTransform().LocalPosition(), Vec3(0, 0, 0)) << "the second loop came back";

    // An unknown ease name must raise an error instead of falling back to some default.
    const auto wobbly = nlohmann::json::parse(R"({"easeType": "Wobbly"})");
    AssetReader bad(wobbly, "Scene.json", "tween");
    EXPECT_THROW(timing.Read(bad), AssetError);
}

TEST_F(TweenComponentsTest, ExecuteOnEnableAndKillOnDestroy) {
    auto& t = Make<MoveTween>([](MoveTween& m) {
        // Make activates the object as its last step, so the run has already begun when it
        // returns.
        m.Configure({.duration = 1, .executeOnEnable = true});
        m.Configure({.endPosition = {5, 0, 0}});
    });
    EXPECT_FALSE(t.IsCompleted());
    // The handle is copied out first, because t must not be used once its object is destroyed.
    auto tween = t.Tween();
    SceneObject::Destroy(&t.GetObject());
    EXPECT_FALSE(tween.IsActive());
    // One more frame, in which a tween left running would still try to move the destroyed object.
    app->Step();
}

TEST_F(TweenComponentsTest, InterfaceTweensAnimateGraphicsGroupsAndRectangles) {
    auto& canvasRect = ui::RectTransform::Create("Canvas");
    canvasRect.GetObject().AddComponent<ui::Canvas>();
    auto& rt = ui::RectTransform::Create("Panel", &canvasRect.GetTransform());
    auto& img = rt.GetObject().AddComponent<ui::Image>();
    img.SetColor({1, 0, 0, 1});
    auto& group = rt.GetObject().AddComponent<ui::CanvasGroup>();
    // Make would create a plain object of its own, so the same steps are done by hand on the
    // panel: deactivate, add and configure, activate.
    rt.GetObject().SetActive(false);
    auto& alpha = rt.GetObject().AddComponent<AlphaTween>();
    alpha.Configure({.duration = 0.5f});
    alpha.Configure({.endAlpha = 1});
    auto& fade = rt.GetObject().AddComponent<CanvasAlphaTween>();
    fade.Configure({.duration = 0.5f});
    // endAlpha keeps its default, and the check after the run expects the group to have faded to
    // 0.
    fade.Configure({.startAlpha = 1});
    auto& move = rt.GetObject().AddComponent<MoveAnchoredTween>();
    move.Configure({.duration = 0.5f});
    move.Configure({.endPosition = {100, 50}});
    rt.GetObject().SetActive(true);
    // Activation applied the default start alpha of 0 and left red, green and blue alone.
    EXPECT_EQ(img.GetColor(), Color(1, 0, 0, 0));
    img.SetColor({0, 1, 0, 0}); // the goal keeps the colour read when the run starts
    alpha.Execute();
    fade.Execute();
    move.Execute();
    app->StepSeconds(0.6f);
    EXPECT_EQ(img.GetColor(), Color(0, 1, 0, 1));
    EXPECT_FLOAT_EQ(group.alpha, 0.0f);
    EXPECT_EQ(rt.AnchoredPosition(), Vec2(100, 50));
}

TEST_F(TweenComponentsTest, RotationTweens) {
    auto& r = Make<RotationTween>([](RotationTween& t) {
        t.Configure({.duration = 0.5f});
        t.Configure({.endRotation = {0, 90, 0}});
    });
    auto& q = Make<QuaternionRotationTween>([](QuaternionRotationTween& t) {
        t.Configure({.duration = 0.5f});
        // Turns about z from 30 to 60 degrees; the check before Execute shows that the start
        // rotation is applied on creation.
        t.Configure({.startRotation = {0, 0, 30}, .endRotation = {0, 0, 60}});
    });
    EXPECT_NEAR(q.GetTransform().LocalEulerAngles().z, 30, 1e-3f);
    r.Execute();
    q.Execute();
    app->StepSeconds(0.6f);
    EXPECT_NEAR(r.GetTransform().LocalEulerAngles().y, 90, 1e-3f);
    EXPECT_NEAR(q.GetTransform().LocalEulerAngles().z, 60, 1e-3f);
}

TEST_F(TweenComponentsTest, PathTweenFollowsWaypointsReadWhenCreated) {
    SceneObject& a = SceneObject::Create("A");
    SceneObject& b = SceneObject::Create("B");
    // The waypoints must be in place before Make, since the tween records their positions when it
    // is created.
    a.GetTransform().SetPosition({0, 0, 5});
    b.GetTransform().SetPosition({0, 0, 10});
    auto& p = Make<PathTween>([&](PathTween& t) {
        t.Configure({.duration = 1});
        t.Configure({.path = {&a.GetTransform(), &b.GetTransform()}});
    });
    p.GetTransform().SetPosition({0, 0, 0});
    b.GetTransform().SetPosition({50, 0, 0}); // moving a waypoint later changes nothing
    p.Execute();
    app->StepSeconds(1.1f);
    // B has moved to (50, 0, 0) by now, so ending at (0, 0, 10) shows that the recorded point was
    // used.
    EXPECT_EQ(p.GetTransform().Position(), Vec3(0, 0, 10));
    EXPECT_EQ(p.PathPositionsReverse(), (std::vector<Vec3>{{0, 0, 10}, {0, 0, 5}}));
    p.Execute(false); // snaps to the recorded start, then runs the waypoints backwards
    app->StepSeconds(1.1f);
    // The reversed list ends with the point recorded for A, so that is where the backward run
    // stops.
    EXPECT_EQ(p.GetTransform().Position(), Vec3(0, 0, 5));
}

TEST_F(TweenComponentsTest, TransformTweenAlwaysRunsAllThreeButResetsOnlyFlagged) {
    SceneObject& start = SceneObject::Create("Start");
    SceneObject& end = SceneObject::Create("End");
    end.GetTransform().SetPosition({1, 2, 3});
    end.GetTransform().SetEulerAngles({0, 90, 0});
    end.GetTransform().SetLocalScale({2, 2, 2});
    auto& t = Make<TransformTween>([&](TransformTween& tt) {
        tt.Configure({.duration = 1});
        // No need flag is set, yet the run below still moves, turns and scales; the flags matter
        // to ResetValue only.
        tt.Configure({.start = &start.GetTransform(), .end = &end.GetTransform()});
    });
    Transform& tr = t.GetTransform();
    tr.SetPosition({7, 7, 7});
    t.ResetValue(true);
    EXPECT_EQ(tr.Position(), Vec3(7, 7, 7)) << "no flags: ResetValue changes nothing";
    t.Execute();
    app->StepSeconds(0.5f);
    // The component drives three values at once, so the pause and the continue have to reach all
    // of them for the end checks to hold.
    t.Pause();
    app->StepSeconds(1);
    t.Continue();
    app->StepSeconds(0.6f);
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_NEAR(glm::length(tr.Position() - Vec3(1, 2, 3)), 0, 1e-4f);
    EXPECT_NEAR(tr.EulerAngles().y, 90, 1e-2f);
    EXPECT_EQ(tr.LocalScale(), Vec3(2, 2, 2));
    // With the move flag alone, the reset takes the position back to the start object at the
    // origin and leaves the scale at 2.
    Reconfigure<TransformTween>(t, [](auto& c) { c.needMove = true; });
    t.ResetValue(true);
    EXPECT_EQ(tr.Position(), Vec3(0, 0, 0));
    EXPECT_EQ(tr.LocalScale(), Vec3(2, 2, 2));
}

TEST_F(TweenComponentsTest, TweensButtonSwitchesObjectsAndFiresItsTweens) {
    auto& canvasRect = ui::RectTransform::Create("Canvas");
    canvasRect.GetObject().AddComponent<ui::Canvas>();
    auto& rt = ui::RectTransform::Create("Button", &canvasRect.GetTransform());
    // Anchors and pivot in the lower left corner make the button cover 0 to 100 canvas units on
    // both axes.
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetPivot({0, 0});
    rt.SetSizeDelta({100, 100});
    rt.GetObject().AddComponent<ui::Image>();
    rt.GetObject().AddComponent<ui::Button>();
    SceneObject& show = SceneObject::Create("Show");
    show.SetActive(false);
    SceneObject& hide = SceneObject::Create("Hide");
    auto& tween = Make<MoveTween>([](MoveTween& m) {
        m.Configure({.duration = 0.2f});
        m.Configure({.startPosition = {0, 0, 0}, .endPosition = {1, 0, 0}});
    });
    auto& tb = rt.GetObject().AddComponent<TweensButton>();
    // No button is named here; the tap arrives through the Button on the same object. With
    // straight set the tween runs forwards and ends at x = 1.
    tb.Configure({.straight = true, .enableObjects = {&show}, .disableObjects = {&hide}, .tweens = {&tween}});
    app->Step();
    app->Tap({20, 20}); // the headless screen is half the reference size: the button spans 0..50 pixels
    app->StepSeconds(0.3f);
    EXPECT_TRUE(show.ActiveSelf());
    EXPECT_FALSE(hide.ActiveSelf());
    EXPECT_EQ(tween.GetTransform().LocalPosition(), Vec3(1, 0, 0));
}

} // namespace
