// The cheats window drawn offscreen over the game scene, opened by the corner keypad: the scene behind is
// dimmed by the backdrop and the panel shows in its own colour at the centre.

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/templates/cheats/CheatsConfig.h"
#include "tests/game/merge/BoardProfile.h"
#include "tests/game/scenes/CheatsKeypad.h"
#include "tests/support/SceneScreenshot.h"

using namespace engine;

TEST(GameCheatsScreenshot, TheKeypadOpensThePanelOverTheDimmedScene) {
    testing_support::OffscreenSceneApp offscreen;
    auto& app = offscreen.app;
    std::string error;
    if (!offscreen.OpenForGame(error)) GTEST_SKIP() << "no offscreen GLES context: " << error;
    merge_test::GivenTutorialCompleted(); // past the tutorial: nothing covers the scene

    app.LoadScene(GameScenes::Game);
    app.StepSeconds(0.5f);
    app.Step();
    const Image before = testing_support::ReadFrame("game_before_cheats.png");
    const auto& config = AssetDatabase::Get<CheatsConfig>(CheatsConfig::kAssetName);
    cheats_test::PressKeypad(app, config.GetKeypad().queue);
    app.StepSeconds(0.6f); // a reading on the frame-rate label
    const Image shot = testing_support::ReadFrame("cheats_window.png");
    ASSERT_FALSE(shot.Empty());

    ASSERT_NE(app.FindObject("Cheats Panel"), nullptr) << "the window opened";
    const Rect panel = app.FindObject("Cheats Panel")->GetComponent<ui::RectTransform>()->WorldRect();
    const Vec3 inPanel{panel.x + 8, panel.Center().y, 0};
    const Color seen = shot.At(testing_support::ImageX(inPanel), testing_support::ImageY(shot, inPanel));
    const Color want = config.GetWindow().panelColor;
    EXPECT_NEAR(seen.r, want.r, 0.05f);
    EXPECT_NEAR(seen.g, want.g, 0.05f);
    EXPECT_NEAR(seen.b, want.b, 0.05f);
    // Above the panel, the sky is darker than it was.
    const Vec3 sky{static_cast<float>(shot.width) * 0.5f, panel.Max().y + 20, 0};
    const int x = testing_support::ImageX(sky), y = testing_support::ImageY(shot, sky);
    EXPECT_LT(shot.At(x, y).r + shot.At(x, y).g + shot.At(x, y).b,
              (before.At(x, y).r + before.At(x, y).g + before.At(x, y).b) * 0.7f);
}
