// The cheats panel's pieces on their own: the frame-rate label's readings (a steady 60 Hz reads 60, the
// median follows slowly, a paused game still reads its rate) and the ball panel in a scene with no board.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/cheats/AddBallPanel.h"
#include "game/cheats/FPSDisplay.h"
#include "tests/game/services/ServicesFixture.h"

namespace {

// A headless app stepping frames of `dt` seconds, as a device at that rate draws them, with one label.
class FpsDisplayTest : public ::testing::Test {
protected:
    void Boot(float dt, FPSDisplay::Config config) {
        display = nullptr;
        app.reset();
        testing_support::TestAppOptions options;
        options.dt = dt;
        app = std::make_unique<testing_support::TestApp>(options);
        app->LoadEmptyScene("Tests/Fps");
        auto& object = engine::SceneObject::Create("FPS");
        object.SetActive(false);
        object.AddComponent<engine::ui::Text>();
        display = &object.AddComponent<FPSDisplay>();
        display->Configure(config);
        object.SetActive(true);
    }
    std::string Shown() const { return display->GetText()->GetText(); }

    std::unique_ptr<testing_support::TestApp> app;
    FPSDisplay* display = nullptr;
};

TEST_F(FpsDisplayTest, TheLabelReadsTheWholeRateOfASteadyDisplay) {
    struct Case {
        float hz;
        const char* shown;
    };
    for (const Case& c :
         {Case{60, "60 fps"}, Case{30, "30 fps"}, Case{120, "120 fps"}, Case{144, "144 fps"}}) {
        SCOPED_TRACE(c.hz);
        // A 32-bit frame time: 1 / (float)(1 / 60) is 59.99999..., which a truncation shows as 59.
        Boot(1.0f / c.hz, {.updateInterval = 0.5f});
        app->Step(static_cast<int>(c.hz * 0.5f) + 2);
        EXPECT_EQ(Shown(), c.shown);
    }
}

TEST_F(FpsDisplayTest, TheLabelWaitsForTheIntervalAndTheMedianFollowsSlowly) {
    Boot(1.0f / 60, {.updateInterval = 0.5f, .showMedian = true, .medianLearnrate = 0.5f});
    app->Step(20);
    EXPECT_EQ(Shown(), "") << "no reading before the interval ends";
    app->Step(12);
    // The first average is a tenth of the rate, so the median moves 3 towards 60.
    EXPECT_EQ(Shown(), "3 fps");
    EXPECT_NEAR(display->Current(), 60.0, 1e-3);
    app->StepSeconds(60.0f);
    EXPECT_EQ(Shown(), "60 fps") << "in the end it settles on the rate";
}

TEST_F(FpsDisplayTest, APausedGameStillReadsItsFrameRate) {
    Boot(1.0f / 60, {.updateInterval = 0.5f});
    engine::Time::timeScale = 0.0f;
    app->Step(32);
    engine::Time::timeScale = 1.0f;
    EXPECT_EQ(Shown(), "60 fps");
}

using CheatsControlsTest = ServicesTest;

TEST_F(CheatsControlsTest, TheBallPanelWithoutABoardGivesNothingAndStillCountsLevels) {
    auto& object = engine::SceneObject::Create("Panel");
    object.SetActive(false);
    auto& label =
        engine::SceneObject::Create("Level", &object.GetTransform()).AddComponent<engine::ui::Text>();
    auto& panel = object.AddComponent<AddBallPanel>();
    panel.Configure({.choosenLevel = label, .downLevelButton = {}, .upLevelButton = {}, .getButton = {}});
    object.SetActive(true);
    App().Step();
    EXPECT_EQ(label.GetText(), "1");
    const auto saved = GameSaver::Save().InventoryItems;
    panel.GetBall();
    EXPECT_EQ(GameSaver::Save().InventoryItems.size(), saved.size()) << "no board, no ball";
    panel.DownLevel();
    EXPECT_EQ(panel.CurrentLevel(), 0);
}

} // namespace
