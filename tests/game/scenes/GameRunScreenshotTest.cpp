// The run drawn offscreen: mid-run from the follow camera (the ball rolling down its lane among the
// bottles, the board gone, the camera switch shown) and the win window over the finished level (coins,
// the reward ball's picture, the next-level button).

#include <gtest/gtest.h>

#include <string>

#include "engine/core/FindObjects.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/di/Context.h"
#include "engine/render/CameraBrain.h"
#include "engine/ui/RectTransform.h"
#include "game/run/BallEntity.h"
#include "game/run/BallsManager.h"
#include "game/run/EndLevelHandler.h"
#include "game/save/GameSaver.h"
#include "game/scenes/GameScenes.h"
#include "tests/game/merge/BoardProfile.h"
#include "tests/support/SceneScreenshot.h"
#include "tests/support/TemplateStandIns.h"

using namespace engine;

TEST(GameRunScreenshot, MidRunFromTheFollowCameraAndTheWinWindow) {
    testing_support::OffscreenSceneApp offscreen;
    auto& app = offscreen.app;
    std::string error;
    if (!offscreen.Open(error)) GTEST_SKIP() << "no offscreen GLES context: " << error;
    testing_support::RegisterTemplateStandIns();
    RegisterGameScenes();
    merge_test::GivenBoardProfile({2, 1, 0, 1});

    app.LoadScene(GameScenes::Game);
    app.StepSeconds(0.5f);
    auto rectOf = [&](const char* name) {
        return app.FindObject(name)->GetComponent<ui::RectTransform>()->WorldRect();
    };
    app.Tap(rectOf("Start Button").Center());
    app.StepSeconds(1.4f);
    auto* manager = SceneManager::GetActiveScene().GetContext().TryResolve<BallsManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_FALSE(manager->Balls().empty()) << "the balls are still rolling";
    auto* brain = FindObjectOfType<CameraBrain>();
    ASSERT_NE(brain->ActiveVirtualCamera()->GetObject().Name(), "Merge Camera");
    const Image run = testing_support::ReadFrame("game_run.png");
    ASSERT_FALSE(run.Empty());
    // The leading ball shows in the picture's middle third, where the follow camera keeps it.
    const Vec3 ball = manager->Balls().front()->GetTransform().Position();
    const Vec3 at = Camera::Main()->WorldToScreenPoint(ball);
    EXPECT_GT(at.z, 0.0f);
    EXPECT_GT(at.x, run.width * 0.15f);
    EXPECT_LT(at.x, run.width * 0.85f);

    ASSERT_TRUE(app.StepUntil([] { return GameSaver::Save().LevelProgress.Index == 1; }, 30.0f));
    app.StepSeconds(0.8f);
    const Image win = testing_support::ReadFrame("game_win_window.png");
    ASSERT_FALSE(win.Empty());
    const Rect next = rectOf("Next Button");
    const Color button =
        win.At(testing_support::ImageX({next.Center().x, next.Center().y - next.height * 0.3f, 0}),
               testing_support::ImageY(win, {next.Center().x, next.Center().y - next.height * 0.3f, 0}));
    EXPECT_GT(button.g, button.r + 0.2f) << "the green next-level button shows";
}
