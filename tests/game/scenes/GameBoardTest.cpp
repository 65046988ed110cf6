// The board of the real game scene, played through pointer presses at where its cells and items project:
// the starting ball of a new player, a merge, the saved board across a restart, and a drop on nothing.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioServer.h"
#include "engine/core/FindObjects.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/di/Context.h"
#include "engine/platform/services/DesktopHaptics.h"
#include "engine/platform/services/PlatformServices.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldText.h"
#include "game/merge/Cell.h"
#include "game/merge/CellsConfig.h"
#include "game/merge/DraggableObject.h"
#include "game/merge/MergeManager3D.h"
#include "game/scenes/GameSceneConfig.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/GameTrack.h"
#include "game/services/sounds/SoundsContainer.h"
#include "tests/game/save/SaveTestFixture.h"
#include "tests/support/TemplateStandIns.h"

using engine::Vec2;
using engine::Vec3;
using Levels = std::vector<int>;

namespace {

class GameBoardTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        engine::AssetDatabase::Clear();
        testing_support::RegisterTemplateStandIns();
        RegisterGameScenes();
    }
    void TearDown() override {
        // The shipped assets again for whoever comes next, not a test's own board.
        engine::AssetDatabase::Clear();
        SaveTest::TearDown();
    }

    /// Boots as the game does, into the first level, and lets the board build.
    void BootIntoGame() {
        App().LoadScene(0);
        ASSERT_TRUE(App().StepUntil(
            [] { return engine::SceneManager::GetActiveScene().Path() == GameScenes::Game; }, 3.0f));
        App().StepSeconds(0.5f);
        board = engine::SceneManager::GetActiveScene().GetContext().TryResolve<MergeManager3D>();
        ASSERT_NE(board, nullptr) << "the game scene's board is its MergeManager3D";
        ASSERT_TRUE(board->IsInited());
    }

    Cell& CellAt(int i) { return *board->Cells().at(static_cast<std::size_t>(i)); }
    Levels Shown() {
        Levels out;
        for (Cell* cell : board->Cells())
            out.push_back(cell->Item() ? cell->Item()->Info().Level : -1);
        return out;
    }
    static Levels Saved() {
        Levels out;
        for (const auto& entry : GameSaver::Save().InventoryItems)
            out.push_back(entry.Level);
        return out;
    }
    static Levels EmptyBoardWith(std::vector<std::pair<int, int>> levelAt, int cells) {
        Levels out(static_cast<std::size_t>(cells), -1);
        for (auto [index, level] : levelAt)
            out[static_cast<std::size_t>(index)] = level;
        return out;
    }
    int CellCount() const {
        const auto& cells = engine::AssetDatabase::Get<CellsConfig>("CellsConfig");
        return cells.Columns() * cells.GetRowsCount();
    }
    /// The numbers shown on an item, whichever part of it carries them.
    static std::vector<std::string> NumbersOn(DraggableObject& item) {
        std::vector<std::string> out;
        for (auto* text : item.GetObject().GetComponentsInChildren<engine::WorldText>())
            out.push_back(text->Text());
        return out;
    }

    static Vec2 ScreenOf(const Vec3& world) {
        const Vec3 s = engine::Camera::Main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    Vec2 ScreenOfCell(int i) { return ScreenOf(CellAt(i).GetTransform().Position()); }

    struct Drop {
        /// The item the board was dragging just before the release, and where it showed on screen.
        DraggableObject* dragged = nullptr;
        Vec2 shownAt{};
    };
    /// Pressed, held past the click time, moved to `to` in a few frames and released there; then every
    /// flight is over.
    Drop DragTo(Vec2 from, Vec2 to) {
        App().PointerDown(from);
        App().StepSeconds(0.25f);
        for (int i = 1; i <= 6; ++i) {
            App().PointerMove(from + (to - from) * (static_cast<float>(i) / 6.0f));
            App().Step();
        }
        Drop drop;
        drop.dragged = board->DraggedObject();
        if (drop.dragged) drop.shownAt = ScreenOf(drop.dragged->GetTransform().Position());
        App().PointerUp(to);
        App().Step();
        App().StepSeconds(1.0f);
        return drop;
    }

    MergeManager3D* board = nullptr;
};

} // namespace

TEST_F(GameBoardTest, ANewPlayerBootsIntoTheBoardWithTheStartingBallTopLeft) {
    BootIntoGame();
    const int count = CellCount();
    ASSERT_EQ(static_cast<int>(board->Cells().size()), count);
    EXPECT_EQ(Shown(), EmptyBoardWith({{0, 0}}, count));
    EXPECT_EQ(Saved(), EmptyBoardWith({{0, 0}}, count)) << "the saved board is padded to the cells";

    DraggableObject* ball = CellAt(0).Item();
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(NumbersOn(*ball), (std::vector<std::string>{"1"})) << "one number, the model's own";
    // Cell 0 is the top-left one, and every column sits over its lane.
    const int columns = engine::AssetDatabase::Get<CellsConfig>("CellsConfig").Columns();
    const Vec3 first = CellAt(0).GetTransform().Position();
    for (int i = 1; i < count; ++i) {
        const Vec3 p = CellAt(i).GetTransform().Position();
        EXPECT_GE(first.y, p.y - 1e-4f);
        EXPECT_LE(first.x, p.x + 1e-4f);
        auto* lane = App().FindObject("Lane " + std::to_string(i % columns));
        ASSERT_NE(lane, nullptr);
        EXPECT_NEAR(p.x, lane->GetTransform().Position().x, 1e-4f) << "cell " << i;
    }
    // The ball is in view, in front of its plate, and a press there reaches it.
    const Vec3 onScreen = engine::Camera::Main()->WorldToScreenPoint(ball->GetTransform().Position());
    EXPECT_GT(onScreen.z, 0.0f);
    EXPECT_GT(onScreen.x, 0.0f);
    EXPECT_GT(onScreen.y, 0.0f);
}

TEST_F(GameBoardTest, DraggingABallOntoItsEqualMergesThemAndARestartShowsTheSameBoard) {
    BootIntoGame();
    const int count = CellCount();
    ASSERT_NE(board->AddItemAtCell(ItemData(ItemType::Ball, 0), CellAt(5)), nullptr) << "as a purchase does";
    App().StepSeconds(0.5f);
    std::vector<int> merged;
    board->onItemMerged.Subscribe(*board, [&](int level) { merged.push_back(level); });
    auto& audio = *engine::AudioSystem::Current().NullServer();
    auto& haptics = dynamic_cast<engine::DesktopHaptics&>(engine::PlatformServices::Haptics());
    audio.ClearHistory();
    haptics.Clear();

    DraggableObject* source = CellAt(0).Item();
    const Vec2 target = ScreenOf(CellAt(5).Item()->GetTransform().Position());
    const Drop drop = DragTo(ScreenOf(source->GetTransform().Position()), target);
    EXPECT_EQ(drop.dragged, source);
    EXPECT_LT(glm::distance(drop.shownAt, target), 3.0f) << "the ball followed the pointer";

    EXPECT_EQ(Shown(), EmptyBoardWith({{5, 1}}, count));
    EXPECT_EQ(Saved(), EmptyBoardWith({{5, 1}}, count)) << "the source's entry is empty";
    ASSERT_NE(CellAt(5).Item(), nullptr);
    EXPECT_EQ(NumbersOn(*CellAt(5).Item()), (std::vector<std::string>{"2"}));
    EXPECT_EQ(merged, (Levels{1}));
    EXPECT_EQ(testing_support::FindObjectsOfType<DraggableObject>().size(), 1u);
    const auto& chime =
        engine::AssetDatabase::Get<SoundsContainer>("SoundsContainer").GetSound(SoundPlace::Merge);
    EXPECT_EQ(audio.PlayCount(chime.Clip->Name()), 1) << "the merge sound";
    EXPECT_EQ(haptics.Patterns(), (std::vector<engine::HapticPattern>{engine::HapticPattern::Success}));

    Restart();
    testing_support::RegisterTemplateStandIns();
    RegisterGameScenes();
    BootIntoGame();
    EXPECT_EQ(Shown(), EmptyBoardWith({{5, 1}}, count)) << "a fresh process shows the saved board";
    ASSERT_NE(CellAt(5).Item(), nullptr);
    EXPECT_EQ(NumbersOn(*CellAt(5).Item()), (std::vector<std::string>{"2"}));
}

// The release point decides: a drop beside the board (on the drag surface, or on the sky where nothing is)
// sends the ball home even though it passed over other cells on its way.
TEST_F(GameBoardTest, ADropOnNothingSendsTheBallHome) {
    GameSaver::Save().CompletedTutorials.push_back(TutorialType::Merge);
    GameSaver::SaveChanged();
    BootIntoGame();
    const int count = CellCount();
    const int columns = engine::AssetDatabase::Get<CellsConfig>("CellsConfig").Columns();
    const Vec3 left = CellAt(0).GetTransform().Position();
    const Vec3 right = CellAt(columns - 1).GetTransform().Position();
    const float step = right.x - left.x;
    struct Case {
        Vec3 at;
        /// Over the drag surface the ball is under the pointer at the release; over the sky it stays where
        /// the surface last was.
        bool onSurface;
    };
    for (const Case& c : {Case{right + Vec3(step * 1.2f / static_cast<float>(columns - 1), 0, 0), true},
                          Case{left + Vec3(0, 40.0f, 60.0f), false}}) {
        SCOPED_TRACE(testing::Message() << "dropped at " << c.at.x << ", " << c.at.y);
        DraggableObject* ball = CellAt(0).Item();
        ASSERT_NE(ball, nullptr);
        const Vec2 to = ScreenOf(c.at);
        const Drop drop = DragTo(ScreenOf(ball->GetTransform().Position()), to);
        EXPECT_EQ(drop.dragged, ball);
        EXPECT_EQ(glm::distance(drop.shownAt, to) < 3.0f, c.onSurface);
        EXPECT_EQ(CellAt(0).Item(), ball);
        EXPECT_EQ(Shown(), EmptyBoardWith({{0, 0}}, count));
        EXPECT_EQ(Saved(), EmptyBoardWith({{0, 0}}, count));
        EXPECT_NEAR(glm::distance(ball->GetTransform().Position(), left), 0.0f, 1e-3f) << "back in its cell";
    }
}

// A 3 x 4 board one unit a step around (0, 0, -10): cell 0 top left at (-1.5, 1), cell 3 top right, cell 11
// bottom right; the backing is three rows high and the sell area its offset above cell 0.
TEST_F(GameBoardTest, TheGridIsCentredOnTheAnchorWithItsBackingAndSellAreaFittingItsRows) {
    engine::AssetDatabase::LoadFromText<CellsConfig>(
        "CellsConfig", R"({"Columns": 4, "_pairs": [{"Level": 0, "RowsCount": 3}]})");
    auto scene =
        nlohmann::json::parse(std::ifstream(engine::AssetDatabase::Root() / "config/scenes/GameScene.json"));
    scene.merge_patch(nlohmann::json::parse(R"({"_board": {"_pose": {"_position": [0, 0, -10]}},
                                                "_track": {"_laneWidth": 1}})"));
    const auto& config =
        engine::AssetDatabase::LoadFromText<GameSceneConfig>(GameSceneConfig::kAssetName, scene.dump());
    App().LoadScene(GameScenes::Game);
    App().StepSeconds(0.2f);
    board = engine::SceneManager::GetActiveScene().GetContext().TryResolve<MergeManager3D>();
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->Cells().size(), 12u);
    struct Case {
        int cell;
        Vec3 at;
    };
    for (const Case& c : {Case{0, {-1.5f, 1, -10}}, Case{3, {1.5f, 1, -10}}, Case{4, {-1.5f, 0, -10}},
                          Case{11, {1.5f, -1, -10}}}) {
        const Vec3 p = CellAt(c.cell).GetTransform().Position();
        EXPECT_NEAR(glm::distance(p, c.at), 0.0f, 1e-4f) << "cell " << c.cell;
    }
    // A bought ball starts from the drag surface under the button, or, with none there, from the button's
    // screen coordinates taken as a world position.
    const Vec2 overCell = ScreenOfCell(5);
    const Vec3 onSurface = board->GetWorldPositionOnGridFromUIPosition(overCell);
    EXPECT_NEAR(glm::distance(ScreenOf(onSurface), overCell), 0.0f, 1.0f);
    EXPECT_NEAR(onSurface.z, -10.0f, 0.1f);
    const Vec2 sky = ScreenOf({0, 40, 60});
    EXPECT_EQ(board->GetWorldPositionOnGridFromUIPosition(sky), Vec3(sky, 0.0f));
    auto* background = App().FindObject("Background");
    ASSERT_NE(background, nullptr);
    EXPECT_FLOAT_EQ(background->GetTransform().LocalScale().y, 3.0f) << "one unit high per row";
    auto* sellArea = App().FindObject("Sell Area");
    ASSERT_NE(sellArea, nullptr);
    EXPECT_NEAR(sellArea->GetTransform().Position().y, 1.0f + config.GetBoard().sellAreaYOffset, 1e-4f);
}

// A pending gift lands in the first free cell as the gift item, wearing the gift's model and no number.
TEST_F(GameBoardTest, APendingGiftShowsAsTheGiftModelInTheFirstFreeCell) {
    GameSaver::Save().BallGifts.Count = 1;
    GameSaver::SaveChanged();
    BootIntoGame();
    DraggableObject* gift = CellAt(1).Item();
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->Info().Type, ItemType::Gift);
    EXPECT_NE(gift->GetTransform().Find("Model/GiftModel"), nullptr);
    EXPECT_TRUE(NumbersOn(*gift).empty());
    EXPECT_EQ(GameSaver::Save().BallGifts.Count, 0);
}
