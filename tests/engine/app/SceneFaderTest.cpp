// The fade of a requested scene load: the load waits while the cover rises to full, goes through at the end
// of the first fully covered frame, the cover falls after the new scene's first frame; taps meanwhile do not
// reach the scene that is going away; loads at once and a fade of 0 s never wait.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/app/SceneFader.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestApp.h"

namespace {

// At a frame of 1/60 s this is 15 frames of darkening and as many of brightening.
constexpr float kSeconds = 0.25f;

// A scene filled by one full-screen button that counts its clicks.
int g_clicks = 0;
void ButtonScene(engine::Scene& scene) {
    engine::SceneObject& canvas = scene.CreateObject("Canvas");
    auto& rect = canvas.AddComponent<engine::ui::RectTransform>();
    // Anchors from corner to corner with no size delta stretch the rect over its whole parent, so
    // a tap at (100, 100) lands on the button.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    canvas.AddComponent<engine::ui::Canvas>();
    engine::SceneObject& button = engine::SceneObject::Create("Button", &canvas.GetTransform());
    auto& area = button.AddComponent<engine::ui::RectTransform>();
    area.SetAnchors({0, 0}, {1, 1});
    area.SetSizeDelta({0, 0});
    button.AddComponent<engine::ui::Image>();
    button.AddComponent<engine::ui::Button>().onClick.SubscribeUnowned([] { ++g_clicks; });
}

// The app is declared before the fader because members are built in that order: the reference is
// looked up in the running app and is valid only while that app lives.
struct Faded {
    testing_support::TestApp app;
    engine::SceneFader& fader;

    explicit Faded(float seconds)
        : app(Options(seconds)), fader(*app.App().GetRuntime().FindSubsystem<engine::SceneFader>()) {
        engine::SceneRegistry::Register("Tests/Buttons", ButtonScene);
        engine::SceneRegistry::Register("Tests/Next", [](engine::Scene& s) { s.CreateObject("Next"); });
        // The counter is global and outlives a test, so it starts again from zero here.
        g_clicks = 0;
        // The harness's own load goes through at once, so a test begins with the button scene
        // active and no cover up.
        app.LoadScene("Tests/Buttons");
    }
    static testing_support::TestAppOptions Options(float seconds) {
        testing_support::TestAppOptions o;
        o.sceneFadeSeconds = seconds;
        return o;
    }
    std::string Active() const { return engine::SceneManager::GetActiveScene().Path(); }
};

} // namespace

TEST(SceneFader, ARequestedLoadWaitsForTheDarkThenTheNewSceneBrightensAfterItsFirstFrame) {
    Faded f(kSeconds);
    engine::SceneManager::LoadScene("Tests/Next");
    f.app.Step();
    EXPECT_EQ(f.Active(), "Tests/Buttons") << "held while the screen darkens";
    std::vector<float> covers;
    // The limit of 100 frames ends the loop if the load never comes; the assertion after it then
    // fails instead of the test hanging.
    while (f.Active() == "Tests/Buttons" && covers.size() < 100) {
        f.app.Step();
        covers.push_back(f.fader.Cover());
    }
    ASSERT_EQ(f.Active(), "Tests/Next");
    // Rounded, because 0.25 divided by a float 1/60 may fall just under 15, which a plain cast
    // would turn into 14. The tolerance of one allows for the step taken before counting began.
    const int fadeFrames = static_cast<int>(std::round(kSeconds / f.app.Dt()));
    EXPECT_NEAR(static_cast<int>(covers.size()), fadeFrames, 1) << "a quarter second of darkening";
    for (std::size_t i = 1; i < covers.size(); ++i)
        EXPECT_GT(covers[i], covers[i - 1]) << "frame " << i;
    EXPECT_EQ(covers.back(), 1.0f) << "the last frame of the old scene is fully dark";

    f.app.Step();
    EXPECT_EQ(f.fader.Cover(), 1.0f) << "the new scene's first frame is still covered";
    int brightening = 0;
    while (f.fader.Cover() > 0 && brightening < 100) {
        const float before = f.fader.Cover();
        f.app.Step();
        EXPECT_LT(f.fader.Cover(), before);
        ++brightening;
    }
    EXPECT_NEAR(brightening, fadeFrames, 1);
    EXPECT_EQ(f.fader.CurrentPhase(), engine::SceneFader::Phase::Clear);
}

TEST(SceneFader, TapsDuringTheDarkeningDoNotReachTheSceneGoingAway) {
    Faded f(kSeconds);
    // A first tap at the same point proves that it hits the button; without it an unchanged count
    // later would prove nothing.
    f.app.Tap({100, 100});
    f.app.Step();
    ASSERT_EQ(g_clicks, 1) << "the button takes taps";
    engine::SceneManager::LoadScene("Tests/Next");
    f.app.Step(3);
    f.app.Tap({100, 100});
    f.app.Step();
    EXPECT_EQ(g_clicks, 1);
}

TEST(SceneFader, LoadsAtOnceAndAFadeOfNoTimeDoNotWait) {
    {
        // The block ends the first app before the second starts, as both are driven through the
        // static SceneManager.
        Faded f(kSeconds);
        f.app.LoadScene("Tests/Next");
        EXPECT_EQ(f.Active(), "Tests/Next");
        EXPECT_EQ(f.fader.Cover(), 0.0f);
    }
    Faded f(0.0f);
    engine::SceneManager::LoadScene("Tests/Next");
    f.app.Step();
    EXPECT_EQ(f.Active(), "Tests/Next");
    EXPECT_EQ(f.fader.Cover(), 0.0f);
}
