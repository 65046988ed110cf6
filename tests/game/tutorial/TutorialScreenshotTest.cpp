// The merge step drawn offscreen: the screen darkened everywhere but the holes over the two balls, which
// show the balls in their own colours, and the hand drawn over the first ball.

#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/di/Context.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/merge/Cell.h"
#include "game/merge/DraggableObject.h"
#include "game/merge/MergeManager3D.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/game/GameSceneConfig.h"
#include "game/scenes/templates/ball/BallLook.h"
#include "game/tutorial/HandPointer.h"
#include "game/tutorial/TutorialController.h"
#include "tests/game/merge/BoardProfile.h"
#include "tests/support/SceneScreenshot.h"
#include "tests/support/TemplateStandIns.h"

using namespace engine;

namespace {
float Brightness(const Color& c) {
    return (c.r + c.g + c.b) / 3.0f;
}
} // namespace

TEST(TutorialScreenshot, TheMergeStepDarkensAllButTheTwoBallsAndShowsTheHand) {
    testing_support::OffscreenSceneApp offscreen;
    auto& app = offscreen.app;
    std::string error;
    if (!offscreen.Open(error)) GTEST_SKIP() << "no offscreen GLES context: " << error;
    testing_support::RegisterTemplateStandIns();
    RegisterGameScenes();
    merge_test::GivenBoardProfile({0, -1, -1, -1, 0}, 0, false);
    GameSaver::Save().CompletedTutorials = {TutorialType::Buy};
    GameSaver::SaveChanged();

    app.LoadScene(GameScenes::Game);
    // Into the glide of the mimed drag, the hand pressing between the balls' rests.
    app.StepSeconds(0.6f);
    auto* tutorial = app.Find<TutorialController>();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_EQ(tutorial->CurrentStep(), TutorialType::Merge);
    auto [first, second] = tutorial->MarkedCells();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    app.Step(1);
    const Image shot = testing_support::ReadFrame("tutorial_merge.png");
    ASSERT_FALSE(shot.Empty());

    Camera& camera = *Camera::Main();
    const auto& look = AssetDatabase::Get<BallLook>(BallLook::kAssetName);
    const std::vector<Color> palette{look.Levels()[0].color, Color(0, 0, 0, 1)};
    for (Cell* cell : {first, second}) {
        // Below the number, on the ball itself: its own colour comes through the hole.
        const float radius = look.Levels()[0].diameter * 0.5f * 0.8f;
        const Vec3 body = cell->Item()->GetTransform().Position() + Vec3(0, -radius * 0.55f, -radius * 0.4f);
        EXPECT_EQ(testing_support::NearestOf(shot, camera.WorldToScreenPoint(body), palette), 0);
    }
    // An empty cell away from both holes: its light plate is darkened by the overlay.
    auto* board = SceneManager::GetActiveScene().GetContext().TryResolve<MergeManager3D>();
    ASSERT_NE(board, nullptr);
    const Vec3 plate = camera.WorldToScreenPoint(board->Cells().at(2)->GetTransform().Position());
    EXPECT_LT(Brightness(shot.At(testing_support::ImageX(plate), testing_support::ImageY(shot, plate))),
              0.4f);

    // The hand's white palm stands out from the darkness.
    auto* hand = app.Find<HandPointer>();
    ASSERT_NE(hand, nullptr);
    const Rect r = hand->RectTransform()->WorldRect();
    const Vec3 palm{r.x + r.width * 0.52f, r.y + r.height * 0.31f, 0};
    EXPECT_GT(Brightness(shot.At(testing_support::ImageX(palm), testing_support::ImageY(shot, palm))), 0.85f);
}
