// The game scene drawn offscreen with a few balls on the board: the board fills the lower half of the
// picture and each ball's colour shows where its cell projects.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Context.h"
#include "engine/render/Camera.h"
#include "game/merge/Cell.h"
#include "game/merge/CellsConfig.h"
#include "game/merge/DraggableObject.h"
#include "game/merge/MergeManager3D.h"
#include "game/save/GameSaver.h"
#include "game/scenes/BallLook.h"
#include "game/scenes/GameScenes.h"
#include "tests/game/merge/BoardProfile.h"
#include "tests/support/SceneScreenshot.h"

using namespace engine;

using testing_support::NearestOf;

// Saves a known board, renders the scene and samples the picture at each ball's projected
// position, so the layout, the camera and the ball colours are checked together.
TEST(GameBoardScreenshot, TheBoardSitsLowInThePictureWithEachBallWhereItsCellProjects) {
    testing_support::OffscreenSceneApp offscreen;
    auto& app = offscreen.app;
    std::string error;
    if (!offscreen.OpenForGame(error)) GTEST_SKIP() << "no offscreen GLES context: " << error;
    merge_test::GivenTutorialCompleted(); // past the tutorial: nothing covers the scene

    // One entry per cell, -1 for an empty one. The count has to match the cells the scene builds
    // at this progress, or the size check below stops the test.
    const std::vector<int> levels{0, 1, -1, 4, 3, -1, 7, 0};
    auto& save = GameSaver::Save();
    save.InventoryItems.clear();
    for (int level : levels)
        save.InventoryItems.emplace_back(ItemType::Ball, level);
    // Saved before the scene loads, as the board is filled from the profile.
    GameSaver::SaveChanged();

    app.LoadScene(GameScenes::Game);
    app.StepSeconds(1.0f);
    auto* board = SceneManager::GetActiveScene().GetContext().TryResolve<MergeManager3D>();
    ASSERT_NE(board, nullptr);
    const auto cells = board->Cells();
    // From here on cells[i] and levels[i] speak of the same cell.
    ASSERT_EQ(cells.size(), levels.size());
    app.Step(1);
    const Image shot = testing_support::ReadFrame("game_board.png");
    ASSERT_FALSE(shot.Empty());

    const auto& look = AssetDatabase::Get<BallLook>(BallLook::kAssetName);
    // Filled in level order, so an index into the palette is a ball level.
    std::vector<Color> palette;
    for (const auto& level : look.Levels())
        palette.push_back(level.color);
    Camera& camera = *Camera::Main();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "cell " << i);
        const Vec3 centre = cells[i]->GetTransform().Position();
        const Vec3 screen = camera.WorldToScreenPoint(centre);
        // ImageY counts down from the top of the picture, so a larger value is lower.
        EXPECT_GT(testing_support::ImageY(shot, screen), shot.height / 2) << "in the lower half";
        EXPECT_GT(screen.x, 0.0f);
        EXPECT_LT(screen.x, static_cast<float>(shot.width));
        if (levels[i] < 0) {
            EXPECT_EQ(cells[i]->Item(), nullptr);
            continue;
        }
        ASSERT_NE(cells[i]->Item(), nullptr);
        // Below the number, on the ball's own colour.
        const float radius = look.Levels()[static_cast<std::size_t>(levels[i])].diameter * 0.5f * 0.8f;
        // Stays inside the ball: for a diameter of 1 the radius above is 0.4 and the offset (0,
        // -0.22, -0.16), about 0.27 from the centre.
        const Vec3 body = centre + Vec3(0, -radius * 0.55f, -radius * 0.4f);
        // Asks for the nearest palette entry instead of an exact colour, so shading may shift the
        // pixel as long as its own level stays the closest match.
        EXPECT_EQ(NearestOf(shot, camera.WorldToScreenPoint(body), palette), levels[i]) << "its colour shows";
    }
}

// The largest board the content grows to, full of balls: it rises over the buttons at the bottom, and its
// top row and the sell area above it stay in the picture.
TEST(GameBoardScreenshot, TheLargestBoardRisesAboveTheButtonsAndStaysInThePicture) {
    testing_support::OffscreenSceneApp offscreen;
    auto& app = offscreen.app;
    std::string error;
    if (!offscreen.OpenForGame(error)) GTEST_SKIP() << "no offscreen GLES context: " << error;
    const auto& cellsConfig = AssetDatabase::Get<CellsConfig>("CellsConfig");
    // Takes the last pair as the largest board, which relies on the config listing its pairs in
    // growing order.
    const auto largest = cellsConfig.Pairs().back();
    // One level 2 ball for each cell: 5 rows of 4 columns, say, would need 20 entries.
    merge_test::GivenBoardProfile(
        std::vector<int>(static_cast<std::size_t>(largest.RowsCount * cellsConfig.Columns()), 2));
    // The number of rows follows progress, so the level that unlocks the last pair must be saved
    // before loading; otherwise a smaller board is built and the count below fails.
    GameSaver::Save().LevelProgress.Index = largest.Level;
    GameSaver::SaveChanged();

    app.LoadScene(GameScenes::Game);
    app.StepSeconds(1.0f);
    auto* board = SceneManager::GetActiveScene().GetContext().TryResolve<MergeManager3D>();
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(static_cast<int>(board->Cells().size()), largest.RowsCount * cellsConfig.Columns());
    app.Step(1);
    const Image shot = testing_support::ReadFrame("game_board_largest.png");
    ASSERT_FALSE(shot.Empty());
    Camera& camera = *Camera::Main();
    auto* sellArea = app.FindObject("Sell Area");
    ASSERT_NE(sellArea, nullptr);
    // The sell area lies above the top row, which makes it the first thing to leave the picture if
    // the board rises too far.
    const Vec3 top = camera.WorldToScreenPoint(sellArea->GetTransform().Position());
    EXPECT_GT(testing_support::ImageY(shot, top), 0) << "the sell area is in the picture";
    // Only the height is checked here, against both the top and the bottom edge.
    for (Cell* cell : board->Cells()) {
        const Vec3 screen = camera.WorldToScreenPoint(cell->GetTransform().Position());
        EXPECT_GT(testing_support::ImageY(shot, screen), 0);
        EXPECT_LT(testing_support::ImageY(shot, screen), shot.height);
    }
}
