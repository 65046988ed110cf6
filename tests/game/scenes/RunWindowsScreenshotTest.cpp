// The windows that end a level, drawn offscreen at five screens from a small phone to a wide desktop
// window and a tablet: the win window and the try-again card each fit inside the screen with their
// button's label readable, and the win window grows in over several frames with an overshoot instead of
// appearing in one.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/save/GameSaver.h"
#include "game/scenes/GameScenes.h"
#include "tests/game/merge/BoardProfile.h"
#include "tests/game/scenes/GameRunFixture.h"
#include "tests/support/SceneScreenshot.h"
#include "tests/support/ScreenFit.h"

using namespace engine;
using testing_support::kScreens;
using testing_support::Named;
using testing_support::ScreenSize;

namespace {

// The rectangle is in the coordinates that Tap takes, so its centre can be tapped directly. The
// named object must already exist with a RectTransform, so call this after the scene has loaded
// and stepped.
Rect RectOf(testing_support::TestApp& app, const std::string& name) {
    return app.FindObject(name)->GetComponent<ui::RectTransform>()->WorldRect();
}

} // namespace

// A real level is played to its win, and the card's scale is then recorded frame by frame. The
// still picture for the layout check is taken only once the movement is over.
TEST(RunWindowsScreenshot, TheWinWindowFitsEveryScreenAndGrowsInWithAnOvershoot) {
    testing_support::ForEachScreen(true, [](testing_support::TestApp& app, testing_support::ScreenSize s) {
        // Screen's size is global; this confirms that the app took on the size of this pass,
        // without which each pass would test the same layout.
        ASSERT_EQ(Screen::width, s.width);
        // The board is saved before the scene loads, because the scene starts from the saved
        // profile.
        merge_test::GivenBoardProfile({2, 1, 0, 1});
        app.LoadScene(GameScenes::Game);
        app.StepSeconds(0.5f);
        app.Tap(RectOf(app, "Start Button").Center());
        // Saved progress moving from 0 to 1 marks the win. Polling stops at the first frame that
        // shows it, so the opening is caught near its start; after 40 seconds the test gives up.
        ASSERT_TRUE(app.StepUntil([] { return GameSaver::Save().LevelProgress.Index == 1; }, 40.0f));
        SceneObject* window = app.FindObject("WinWindow");
        // A win may open either of two windows, and an object can be found while inactive, so
        // being active decides which one is tested.
        if (!window || !window->ActiveInHierarchy()) window = app.FindObject("WinWindowWithBottle");
        ASSERT_TRUE(window && window->ActiveInHierarchy());
        const std::string name = window->Name();
        SceneObject* cardObject = window->FindChild("Frame/Card");
        ASSERT_NE(cardObject, nullptr);
        Transform& card = cardObject->GetTransform();
        // Frame by frame through the opening: from small, past its size, back to it.
        std::vector<float> scales;
        std::vector<Image> frames;
        // The scale is stored before each step, so the first entry is the card as it stood when
        // the win was noticed. Stepping first would lose that starting size.
        for (int frame = 0; frame < 40; ++frame) {
            scales.push_back(card.LocalScale().x);
            // One picture is taken early and one late in the opening. A window that appeared whole
            // at once would give two equal pictures.
            if (frame == 1 || frame == 30)
                frames.push_back(testing_support::ReadFrame(Named("win_opening", s)));
            app.Step();
        }
        EXPECT_LT(scales.front(), 0.8f) << "the card starts small";
        EXPECT_GT(*std::max_element(scales.begin(), scales.end()), 1.02f) << "it overshoots";
        EXPECT_NEAR(scales.back(), 1.0f, 0.01f) << "and settles at its size";
        // Only neighbouring equal values collapse, so this counts changes: 0.5, 0.5, 0.8, 1.1,
        // 1.0, 1.0 gives 4. The call also leaves the tail of the vector unspecified, so the size
        // checks above must come first.
        const int distinct = static_cast<int>(std::unique(scales.begin(), scales.end()) - scales.begin());
        EXPECT_GT(distinct, 10) << "the card grows over many frames";
        ASSERT_EQ(frames.size(), 2u);
        EXPECT_NE(frames[0].pixels, frames[1].pixels) << "the window appears in one frame";

        app.StepSeconds(1.0f);
        const Image shot = testing_support::ReadFrame(Named("win_window", s));
        ASSERT_FALSE(shot.Empty());
        testing_support::ExpectWindowFits(app, shot, name, "Next Button", Color::FromHex(0x2ECC71), s);
    });
}

TEST(RunWindowsScreenshot, TheTryAgainCardFitsEveryScreen) {
    testing_support::ForEachScreen(true, [](testing_support::TestApp& app, testing_support::ScreenSize s) {
        // The bottles and the board are both prepared before the scene loads, so that the run
        // started by the tap ends in a loss.
        run_scene_test::GameRunTest::GivenBottlesThatEndEveryBall();
        merge_test::GivenBoardProfile({0, 0});
        app.LoadScene(GameScenes::Game);
        app.StepSeconds(0.5f);
        app.Tap(RectOf(app, "Start Button").Center());
        ASSERT_TRUE(app.StepUntil(
            [&app] {
                // The window is looked up again each frame; missing and inactive both mean the run
                // has not been lost yet.
                SceneObject* card = app.FindObject("LoseWindow");
                return card && card->ActiveInHierarchy();
            },
            40.0f));
        // The extra second lets the card finish opening before its layout is measured.
        app.StepSeconds(1.0f);
        const Image shot = testing_support::ReadFrame(Named("try_again", s));
        ASSERT_FALSE(shot.Empty());
        testing_support::ExpectWindowFits(app, shot, "LoseWindow", "Try Again Button",
                                          Color::FromHex(0xF39C12), s);
    });
}
