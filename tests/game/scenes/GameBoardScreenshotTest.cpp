// The game scene drawn offscreen with a few balls on the board: the board fills the lower half of the
// picture and each ball's colour shows where its cell projects; every number stands out from its ball; a
// dragged ball covers the neighbour it passes over, number and all.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Context.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldText.h"
#include "game/merge/Cell.h"
#include "game/merge/CellsConfig.h"
#include "game/merge/DraggableObject.h"
#include "game/merge/MergeManager3D.h"
#include "game/save/GameSaver.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/templates/ball/BallLook.h"
#include "tests/game/merge/BoardProfile.h"
#include "tests/support/PictureContrast.h"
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

namespace {

// The board of the game scene past the tutorial with these levels in its first cells, drawn once.
MergeManager3D* ShowBoard(testing_support::OffscreenSceneApp& offscreen, const std::vector<int>& levels) {
    merge_test::GivenBoardProfile(levels);
    offscreen.app.LoadScene(GameScenes::Game);
    offscreen.app.StepSeconds(1.0f);
    return SceneManager::GetActiveScene().GetContext().TryResolve<MergeManager3D>();
}

// Pixels from a world point's projection to the projection of a point `radius` to its right.
float ScreenRadius(const Camera& camera, const Vec3& centre, float radius) {
    const Vec3 a = camera.WorldToScreenPoint(centre),
               b = camera.WorldToScreenPoint(centre + Vec3(radius, 0, 0));
    return glm::length(Vec2(b.x - a.x, b.y - a.y));
}

float BallRadius(const DraggableObject& ball) {
    const auto& look = AssetDatabase::Get<BallLook>(BallLook::kAssetName);
    const float scale = ball.GetTransform().LossyScale().x;
    return look.Levels()[static_cast<std::size_t>(ball.Info().Level)].diameter * 0.5f * 0.8f * scale;
}

// Whether a pixel is drawn in the digits' colour of a ball level (white on the dark balls, dark on the pale).
std::function<bool(const Color&)> IsNumberOf(int level) {
    const Color digits = AssetDatabase::Get<BallLook>(BallLook::kAssetName).NumberColorOf(level);
    return [digits](const Color& c) {
        return std::max({std::abs(c.r - digits.r), std::abs(c.g - digits.g), std::abs(c.b - digits.b)}) <
               0.2f;
    };
}

} // namespace

// Every level's number, in its digits' colour on its ball's (yellow and lime among them), stands out from
// what is right around its glyphs by at least 3:1.
TEST(GameBoardScreenshot, EveryBallsNumberStandsOutFromWhatIsAroundIt) {
    testing_support::OffscreenSceneApp offscreen;
    std::string error;
    if (!offscreen.OpenForGame(error)) GTEST_SKIP() << "no offscreen GLES context: " << error;
    const std::vector<int> levels{0, 1, 2, 3, 4, 5, 6, 7};
    MergeManager3D* board = ShowBoard(offscreen, levels);
    ASSERT_NE(board, nullptr);
    offscreen.app.Step(1);
    const Image shot = testing_support::ReadFrame("game_board_numbers.png");
    ASSERT_FALSE(shot.Empty());
    Camera& camera = *Camera::Main();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "level " << levels[i] + 1);
        DraggableObject* ball = board->Cells()[i]->Item();
        ASSERT_NE(ball, nullptr);
        auto* number = ball->GetObject().GetComponentInChildren<WorldText>();
        ASSERT_NE(number, nullptr);
        const Vec3 at = camera.WorldToScreenPoint(number->AnchorFor(camera.GetTransform().Position()));
        const int r =
            static_cast<int>(ScreenRadius(camera, ball->GetTransform().Position(), BallRadius(*ball)));
        const int x = testing_support::ImageX(at), y = testing_support::ImageY(shot, at);
        const auto contrast = testing_support::MeasureTextContrast(shot, x - r / 2, y - r / 2, x + r / 2,
                                                                   y + r / 2, IsNumberOf(levels[i]));
        EXPECT_GT(contrast.textPixels, 10) << "the number shows";
        EXPECT_GE(contrast.ratio, 3.0f);
    }
}

// Dragged over its neighbour, a ball is drawn in front of it: around the neighbour's centre the picture
// shows the dragged ball's colour, neither the neighbour's nor its number, and the dragged number shows.
TEST(GameBoardScreenshot, TheDraggedBallCoversTheNeighbourItPassesOver) {
    testing_support::OffscreenSceneApp offscreen;
    auto& app = offscreen.app;
    std::string error;
    if (!offscreen.OpenForGame(error)) GTEST_SKIP() << "no offscreen GLES context: " << error;
    constexpr int kDragged = 2, kNeighbour = 7; // yellow and blue: far apart in hue
    MergeManager3D* board = ShowBoard(offscreen, {kDragged, kNeighbour});
    ASSERT_NE(board, nullptr);
    Camera& camera = *Camera::Main();
    DraggableObject* dragged = board->Cells()[0]->Item();
    DraggableObject* neighbour = board->Cells()[1]->Item();
    ASSERT_NE(dragged, nullptr);
    ASSERT_NE(neighbour, nullptr);
    const Vec3 centre = camera.WorldToScreenPoint(neighbour->GetTransform().Position());
    const float r = ScreenRadius(camera, neighbour->GetTransform().Position(), BallRadius(*neighbour));
    // Held a little right of the neighbour's centre, so the two numbers would sit side by side.
    const Vec2 from(camera.WorldToScreenPoint(dragged->GetTransform().Position()));
    const Vec2 to(centre.x + 0.8f * r, centre.y);
    app.PointerDown(from);
    app.StepSeconds(0.3f);
    for (int i = 1; i <= 10; ++i) {
        app.PointerMove(from + (to - from) * (static_cast<float>(i) / 10.0f));
        app.Step();
    }
    app.StepSeconds(0.4f);
    ASSERT_EQ(board->DraggedObject(), dragged);
    const Image shot = testing_support::ReadFrame("game_board_drag.png");
    ASSERT_FALSE(shot.Empty());

    const auto& look = AssetDatabase::Get<BallLook>(BallLook::kAssetName);
    std::vector<Color> palette;
    for (const auto& level : look.Levels())
        palette.push_back(level.color);
    const int cx = testing_support::ImageX(centre), cy = testing_support::ImageY(shot, centre);
    const int half = static_cast<int>(0.3f * r);
    const auto isNeighbourNumber = IsNumberOf(kNeighbour);
    int draggedHue = 0, neighbourHue = 0, neighbourDigits = 0, all = 0;
    for (int y = cy - half; y <= cy + half; ++y)
        for (int x = cx - half; x <= cx + half; ++x) {
            const Color c = shot.At(x, y);
            ++all;
            if (isNeighbourNumber(c)) ++neighbourDigits;
            if (std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) < 0.25f) continue; // grey: no hue
            const Vec3 screen(static_cast<float>(x) + 0.5f, static_cast<float>(shot.height - 1 - y) + 0.5f,
                              0);
            const int nearest = testing_support::NearestOf(shot, screen, palette);
            if (nearest == kDragged) ++draggedHue;
            if (nearest == kNeighbour) ++neighbourHue;
        }
    EXPECT_EQ(neighbourHue, 0) << "the neighbour's body is hidden";
    EXPECT_EQ(neighbourDigits, 0) << "the neighbour's number is hidden";
    EXPECT_GT(draggedHue, all * 3 / 4) << "the dragged ball is in front";
    const Vec3 number =
        camera.WorldToScreenPoint(dragged->GetObject().GetComponentInChildren<WorldText>()->AnchorFor(
            camera.GetTransform().Position()));
    const int nx = testing_support::ImageX(number), ny = testing_support::ImageY(shot, number);
    const auto contrast = testing_support::MeasureTextContrast(
        shot, nx - static_cast<int>(r / 2), ny - static_cast<int>(r / 2), nx + static_cast<int>(r / 2),
        ny + static_cast<int>(r / 2), IsNumberOf(kDragged));
    EXPECT_GT(contrast.textPixels, 10) << "the dragged ball's number shows";
    EXPECT_GE(contrast.ratio, 3.0f);
}
