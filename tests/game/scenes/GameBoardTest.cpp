// The board of the real game scene, played through pointer presses at where its cells and items project:
// the starting ball of a new player, merges, swaps and refused drops, the saved board across a restart,
// clicks against drags, pending gifts, and the rows the board grows to with progress.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/null/NullAudioServer.h"
#include "engine/core/FindObjects.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/di/Context.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldText.h"
#include "engine/services/DesktopHaptics.h"
#include "engine/services/PlatformServices.h"
#include "engine/ui/EventSystem.h"
#include "game/catalogues/BallsContainer.h"
#include "game/merge/Cell.h"
#include "game/merge/CellsConfig.h"
#include "game/merge/DraggableObject.h"
#include "game/merge/DraggableObjectVisualizer.h"
#include "game/merge/MergeManager3D.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/game/GameSceneConfig.h"
#include "game/scenes/game/GameTrack.h"
#include "game/services/sounds/SoundsContainer.h"
#include "tests/game/merge/BoardProfile.h"
#include "tests/game/scenes/GameScenesTest.h"
#include "tests/support/TemplateStandIns.h"

using engine::Vec2;
using engine::Vec3;
using Levels = std::vector<int>;
using merge_test::GivenBoardProfile;

namespace {

class GameBoardTest : public GameScenePastTutorialTest {
protected:
    Levels Shown() { return merge_test::ShownLevels(*board); }
    static Levels Saved() { return merge_test::SavedLevels(); }
    static Levels EmptyBoardWith(std::vector<std::pair<int, int>> levelAt, int cells) {
        Levels out(static_cast<std::size_t>(cells), -1);
        for (auto [index, level] : levelAt)
            out[static_cast<std::size_t>(index)] = level;
        return out;
    }
    /// The shown levels of a board of `cells` cells holding `levels` first and nothing after.
    static Levels Padded(Levels levels, int cells) {
        levels.resize(static_cast<std::size_t>(cells), -1);
        return levels;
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

    struct Drop {
        /// The item the board was dragging just before the release, and where it showed on screen.
        DraggableObject* dragged = nullptr;
        Vec2 shownAt{};
    };
    /// Pressed, held past the click time, moved to `to` in a few frames and released there; the item may
    /// still be flying.
    Drop DropAt(Vec2 from, Vec2 to) {
        HoldAndMove(from, to);
        Drop drop;
        drop.dragged = board->DraggedObject();
        if (drop.dragged) drop.shownAt = ScreenOf(drop.dragged->GetTransform().Position());
        App().PointerUp(to);
        App().Step();
        return drop;
    }
    /// A whole drag: dropped, and every flight over.
    Drop DragTo(Vec2 from, Vec2 to) {
        const Drop drop = DropAt(from, to);
        App().StepSeconds(1.0f);
        return drop;
    }
    Drop DragCell(int from, int to) { return DragTo(ScreenOfItem(from), ScreenOfCell(to)); }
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

    FreshProcess();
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
    scene.merge_patch(
        nlohmann::json::parse(R"({"_board": {"_pose": {"_position": [0, 0, -10]}, "_centredRows": 3},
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

TEST_F(GameBoardTest, BallsOfDifferentLevelsSwapTheirCellsAndSavedEntries) {
    GivenBoardProfile({0, 2});
    BootIntoGame();
    const int count = CellCount();
    DraggableObject* first = CellAt(0).Item();
    DraggableObject* second = CellAt(1).Item();
    const Drop drop = DragTo(ScreenOfItem(0), ScreenOfItem(1));
    EXPECT_EQ(drop.dragged, first);
    EXPECT_EQ(CellAt(1).Item(), first);
    EXPECT_EQ(CellAt(0).Item(), second);
    EXPECT_EQ(Shown(), Padded({2, 0}, count));
    EXPECT_EQ(Saved(), Padded({2, 0}, count));
    EXPECT_NEAR(glm::distance(second->GetTransform().Position(), CellAt(0).GetTransform().Position()), 0.0f,
                1e-3f)
        << "the occupant flew to the dragged ball's cell";
}

// Until the merge tutorial is done the only move is onto an equal ball; afterwards an empty cell takes it.
// Two balls of different levels keep the tutorial's merge step waiting (a single ball would end it).
TEST_F(GameBoardTest, AnEmptyCellTakesABallOnlyAfterTheMergeTutorial) {
    GivenBoardProfile({1, 2}, 0, false);
    BootIntoGame();
    const int count = CellCount();
    const int target = count - 1;
    DraggableObject* ball = CellAt(0).Item();
    struct Case {
        bool tutorialDone;
        int home;
    };
    for (const Case& c : {Case{false, 0}, Case{true, target}}) {
        SCOPED_TRACE(c.tutorialDone ? "tutorial done" : "tutorial pending");
        if (c.tutorialDone) GameSaver::Save().CompletedTutorials.push_back(TutorialType::Merge);
        EXPECT_EQ(DragCell(0, target).dragged, ball);
        EXPECT_EQ(CellAt(c.home).Item(), ball);
        EXPECT_EQ(Shown(), EmptyBoardWith({{c.home, 1}, {1, 2}}, count));
        EXPECT_EQ(Saved(), EmptyBoardWith({{c.home, 1}, {1, 2}}, count));
        EXPECT_NEAR(glm::distance(ball->GetTransform().Position(), CellAt(c.home).GetTransform().Position()),
                    0.0f, 1e-3f);
        if (c.home != 0) {
            EXPECT_TRUE(CellAt(0).IsEmpty());
        }
    }
}

TEST_F(GameBoardTest, TwoBallsOfTheTopLevelDoNotMergeAndTheDraggedOneGoesHome) {
    const int top = engine::AssetDatabase::Get<BallsContainer>("BallsContainer").BallsCount() - 1;
    ASSERT_GT(top, 0);
    GivenBoardProfile({top, top});
    BootIntoGame();
    const int count = CellCount();
    std::vector<int> merged;
    board->onItemMerged.Subscribe(*board, [&](int level) { merged.push_back(level); });
    DraggableObject* dragged = CellAt(0).Item();
    DraggableObject* other = CellAt(1).Item();
    EXPECT_EQ(DragTo(ScreenOfItem(0), ScreenOfItem(1)).dragged, dragged);
    EXPECT_EQ(CellAt(0).Item(), dragged);
    EXPECT_EQ(CellAt(1).Item(), other);
    EXPECT_EQ(Saved(), Padded({top, top}, count));
    EXPECT_TRUE(merged.empty());
    EXPECT_NEAR(glm::distance(dragged->GetTransform().Position(), CellAt(0).GetTransform().Position()), 0.0f,
                1e-3f);
}

// The click time is the scene asset's, here longer than the shipped one: a press released within it is a
// click and leaves the ball in place; a press held past it and moved drags.
TEST_F(GameBoardTest, HoldTimeFromTheSceneAssetTellsAClickFromADrag) {
    auto scene =
        nlohmann::json::parse(std::ifstream(engine::AssetDatabase::Root() / "config/scenes/GameScene.json"));
    scene.merge_patch(nlohmann::json::parse(R"({"_board": {"_clickDuration": 0.6}})"));
    engine::AssetDatabase::LoadFromText<GameSceneConfig>(GameSceneConfig::kAssetName, scene.dump());
    ASSERT_FLOAT_EQ(ClickTime(), 0.6f);
    GivenBoardProfile({0});
    BootIntoGame();
    ASSERT_FLOAT_EQ(ClickTime(), 0.6f) << "booting keeps the loaded asset";
    const int count = CellCount();
    DraggableObject* ball = CellAt(0).Item();
    int clicks = 0;
    ball->onClicked.Subscribe(*ball, [&] { ++clicks; });
    const Vec3 home = ball->GetTransform().Position();

    // Released at once, and released after longer than the shipped click time but within this one.
    for (float held : {0.0f, 0.3f}) {
        SCOPED_TRACE(testing::Message() << "held " << held << " s");
        const int before = clicks;
        App().PointerDown(ScreenOfItem(0));
        App().Step();
        App().StepSeconds(held);
        EXPECT_EQ(board->DraggedObject(), nullptr);
        App().PointerMove(ScreenOfCell(2));
        App().Step();
        App().PointerUp(ScreenOfCell(2));
        App().Step();
        EXPECT_EQ(clicks, before + 1) << "a click";
        App().StepSeconds(1.0f);
        EXPECT_EQ(board->DraggedObject(), nullptr);
        EXPECT_EQ(CellAt(0).Item(), ball);
        EXPECT_NEAR(glm::distance(ball->GetTransform().Position(), home), 0.0f, 1e-3f) << "not moved";
    }
    const int before = clicks;
    const Drop drop = DragCell(0, 2);
    EXPECT_EQ(drop.dragged, ball);
    EXPECT_LT(glm::distance(drop.shownAt, ScreenOfCell(2)), 3.0f) << "it followed the pointer";
    EXPECT_EQ(clicks, before) << "a drag is no click";
    EXPECT_EQ(Shown(), EmptyBoardWith({{2, 0}}, count));
    EXPECT_EQ(Saved(), EmptyBoardWith({{2, 0}}, count));
}

TEST_F(GameBoardTest, ASecondPressWhileABallIsDraggedStartsNoOtherDrag) {
    GivenBoardProfile({0, 1});
    BootIntoGame();
    const int count = CellCount();
    DraggableObject* first = CellAt(0).Item();
    DraggableObject* second = CellAt(1).Item();
    const Vec3 secondHome = second->GetTransform().Position();
    App().PointerDown(ScreenOfItem(0));
    App().StepSeconds(ClickTime() + 0.15f);
    ASSERT_EQ(board->DraggedObject(), first);

    App().PointerDown(ScreenOfItem(1), 1);
    App().StepSeconds(ClickTime() * 3 + 0.15f);
    App().PointerMove(ScreenOfCell(5), 1);
    App().Step();
    EXPECT_EQ(board->DraggedObject(), first);
    App().PointerUp(ScreenOfCell(5), 1);
    App().Step();
    EXPECT_EQ(board->DraggedObject(), first) << "the other finger's release ends nothing";
    EXPECT_NEAR(glm::distance(second->GetTransform().Position(), secondHome), 0.0f, 1e-3f);

    App().PointerMove(ScreenOfCell(3));
    App().Step();
    App().PointerUp(ScreenOfCell(3));
    App().StepSeconds(1.0f);
    EXPECT_EQ(board->DraggedObject(), nullptr);
    EXPECT_EQ(Shown(), EmptyBoardWith({{1, 1}, {3, 0}}, count));
    EXPECT_EQ(Saved(), EmptyBoardWith({{1, 1}, {3, 0}}, count));
}

// A press on a ball flying home after a refused drop is no drag, and leaves the board free for the next.
// Two balls of different levels keep the tutorial's merge step waiting, so an empty cell refuses.
TEST_F(GameBoardTest, APressOnABallFlyingHomeLeavesTheBoardFreeForTheNextDrag) {
    GivenBoardProfile({0, 1}, 0, false);
    BootIntoGame();
    const int count = CellCount();
    DraggableObject* ball = CellAt(0).Item();
    ASSERT_EQ(DropAt(ScreenOfItem(0), ScreenOfCell(count - 1)).dragged, ball);
    App().Step();
    ASSERT_TRUE(ball->Visualizer()->IsMoving()) << "refused: on its way home";
    const Vec2 inFlight = ScreenOf(ball->GetTransform().Position());
    App().PointerDown(inFlight);
    App().StepSeconds(ClickTime() + 0.15f);
    App().PointerUp(inFlight);
    App().StepSeconds(1.0f);
    EXPECT_EQ(board->DraggedObject(), nullptr);
    EXPECT_EQ(CellAt(0).Item(), ball);
    EXPECT_NEAR(glm::distance(ball->GetTransform().Position(), CellAt(0).GetTransform().Position()), 0.0f,
                1e-3f)
        << "home";
    EXPECT_EQ(Saved(), EmptyBoardWith({{0, 0}, {1, 1}}, count));

    GameSaver::Save().CompletedTutorials.push_back(TutorialType::Merge);
    EXPECT_EQ(DragCell(0, 4).dragged, ball) << "the next drag starts";
    EXPECT_EQ(Shown(), EmptyBoardWith({{4, 0}, {1, 1}}, count));
    EXPECT_EQ(Saved(), EmptyBoardWith({{4, 0}, {1, 1}}, count));
}

// Gifts take the free cells from the lowest index up; what does not fit stays pending.
TEST_F(GameBoardTest, PendingGiftsFillTheLowestFreeCellsAndTheRestStayPending) {
    const int count = CellCount();
    ASSERT_GE(count, 4);
    struct Case {
        Levels board;
        int gifts;
    };
    bool first = true;
    for (const Case& c : {Case{{0, -1, 1, -1}, 1}, Case{{0, -1, 1, -1}, 2}, Case{{0, -1, 1}, count + 3}}) {
        SCOPED_TRACE(testing::Message() << c.gifts << " gifts");
        if (!first) FreshProcess();
        first = false;
        GivenBoardProfile(c.board, c.gifts);
        BootIntoGame();
        ASSERT_FALSE(HasFatalFailure());
        const Levels balls = Padded(c.board, count);
        int placed = 0;
        for (int i = 0; i < count; ++i) {
            SCOPED_TRACE(testing::Message() << "cell " << i);
            DraggableObject* item = CellAt(i).Item();
            const auto& saved = GameSaver::Save().InventoryItems.at(static_cast<std::size_t>(i));
            if (balls[static_cast<std::size_t>(i)] >= 0) {
                ASSERT_NE(item, nullptr);
                EXPECT_EQ(item->Info().Type, ItemType::Ball);
                EXPECT_EQ(item->Info().Level, balls[static_cast<std::size_t>(i)]);
            } else if (placed < c.gifts) {
                ++placed;
                ASSERT_NE(item, nullptr) << "a gift fills the free cell";
                EXPECT_EQ(item->Info().Type, ItemType::Gift);
                EXPECT_EQ(saved.Type, ItemType::Gift);
                EXPECT_FALSE(saved.IsNull());
            } else {
                EXPECT_EQ(item, nullptr) << "the gifts ran out before this cell";
                EXPECT_TRUE(saved.IsNull());
            }
        }
        EXPECT_EQ(GameSaver::Save().BallGifts.Count, c.gifts - placed) << "the rest stay pending";
    }
}

// The shipped CellsConfig's pairs, each checked at its level and just before it, and far beyond the last.
TEST_F(GameBoardTest, TheSceneBuildsTheRowsThatProgressHasReached) {
    const auto& cells = engine::AssetDatabase::Get<CellsConfig>("CellsConfig");
    const auto pairs = cells.Pairs();
    const int columns = cells.Columns();
    ASSERT_GE(pairs.size(), 2u) << "a board that grows";
    struct Case {
        int levelIndex;
        int rows;
    };
    std::vector<Case> cases;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (i > 0) cases.push_back({pairs[i].Level - 1, pairs[i - 1].RowsCount});
        cases.push_back({pairs[i].Level, pairs[i].RowsCount});
    }
    cases.push_back({pairs.back().Level + 50, pairs.back().RowsCount});
    std::optional<float> bottomRowY;
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level index " << c.levelIndex);
        if (!first) FreshProcess();
        first = false;
        GameSaver::Save().LevelProgress.Index = c.levelIndex;
        GameSaver::Save().LevelProgress.BonusIndex = 0;
        GameSaver::SaveChanged();
        LoadGameScene();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(static_cast<int>(board->Cells().size()), c.rows * columns);
        EXPECT_EQ(static_cast<int>(GameSaver::Save().InventoryItems.size()), c.rows * columns)
            << "the saved board padded to the cells";
        auto* background = App().FindObject("Background");
        ASSERT_NE(background, nullptr);
        EXPECT_FLOAT_EQ(background->GetTransform().LocalScale().y, static_cast<float>(c.rows));
        // The board grows upward: its bottom row stays where the smallest board has it.
        const float bottom = CellAt(c.rows * columns - 1).GetTransform().Position().y;
        if (!bottomRowY) bottomRowY = bottom;
        EXPECT_NEAR(bottom, *bottomRowY, 1e-4f);
    }
}

// Every cell of every board the content grows to lies on screen above the buttons at the bottom, on the
// portrait phone screen and on a wider and a taller one: the first thing a press meets, at the centre of a
// cell's ball and near its lower edge, is that ball (a tap on a gift there would otherwise land on a button).
TEST_F(GameBoardTest, APressOnEveryBallOfEveryBoardSizeReachesTheBallOnEveryScreen) {
    struct ScreenSize {
        int width, height;
    };
    struct ResetScreen {
        ~ResetScreen() { engine::Screen::Reset(); }
    } resetScreen;
    const auto pairs = engine::AssetDatabase::Get<CellsConfig>("CellsConfig").Pairs();
    const int columns = engine::AssetDatabase::Get<CellsConfig>("CellsConfig").Columns();
    const auto& config = engine::AssetDatabase::Get<GameSceneConfig>(GameSceneConfig::kAssetName);
    const float radius = config.GetBoard().ItemRadius(config.GetTrack().laneWidth);
    bool first = true;
    // 9:16, 3:4, 19.5:9 (at two sizes) and 21:9: the whole width of every ball is on screen.
    for (const ScreenSize size : {ScreenSize{540, 960}, ScreenSize{720, 960}, ScreenSize{540, 1170},
                                  ScreenSize{390, 844}, ScreenSize{1080, 2520}}) {
        for (const auto& pair : pairs) {
            SCOPED_TRACE(testing::Message()
                         << size.width << "x" << size.height << ", " << pair.RowsCount << " rows");
            if (!first) FreshProcess();
            first = false;
            GivenBoardProfile(Levels(static_cast<std::size_t>(pair.RowsCount * columns), 0));
            GameSaver::Save().LevelProgress.Index = pair.Level;
            GameSaver::Save().LevelProgress.BonusIndex = 0;
            GameSaver::SaveChanged();
            engine::Screen::SetSize(size.width, size.height);
            LoadGameScene();
            ASSERT_FALSE(HasFatalFailure());
            ASSERT_EQ(static_cast<int>(board->Cells().size()), pair.RowsCount * columns);
            auto& events = engine::ui::EventSystem::Current();
            for (int i = 0; i < pair.RowsCount * columns; ++i) {
                DraggableObject* ball = CellAt(i).Item();
                ASSERT_NE(ball, nullptr) << "cell " << i;
                const Vec3 centre = ball->GetTransform().Position();
                for (const Vec3& edge : {centre - Vec3(radius, 0, 0), centre + Vec3(radius, 0, 0)}) {
                    const Vec2 screen = ScreenOf(edge);
                    EXPECT_GE(screen.x, 0.0f) << "cell " << i << "'s ball is cut at the left";
                    EXPECT_LE(screen.x, static_cast<float>(size.width))
                        << "cell " << i << " cut at the right";
                }
                for (const Vec3& at : {centre, centre - Vec3(0, 0.8f * radius, 0)}) {
                    const Vec2 screen = ScreenOf(at);
                    SCOPED_TRACE(testing::Message()
                                 << "cell " << i << " at " << screen.x << ", " << screen.y);
                    EXPECT_GT(screen.x, 0.0f);
                    EXPECT_LT(screen.x, static_cast<float>(size.width));
                    EXPECT_GT(screen.y, 0.0f);
                    EXPECT_LT(screen.y, static_cast<float>(size.height));
                    const auto hits = events.RaycastAll(screen);
                    ASSERT_FALSE(hits.empty());
                    const engine::SceneObject* hit = hits.front().gameObject.Get();
                    ASSERT_NE(hit, nullptr);
                    EXPECT_TRUE(hit->GetTransform().IsChildOf(ball->GetTransform()) ||
                                hit == &ball->GetObject())
                        << "the press meets " << hit->Name();
                }
            }
        }
    }
}

// Every write of a swap or a merge holds a whole board: a swap never shows one ball in two cells, a merge
// never shows its pair gone without the new ball (a crash between two writes would keep that file).
TEST_F(GameBoardTest, SwapsAndMergesReachTheProfileInOneWhole) {
    struct Case {
        const char* name;
        Levels board;
        /// The saved levels, sorted, every write must show: before or after.
        Levels before, after;
    };
    bool first = true;
    for (const Case& c : {Case{"swap", {0, 2}, {0, 2}, {0, 2}}, Case{"merge", {1, 1}, {1, 1}, {2}}}) {
        SCOPED_TRACE(c.name);
        if (!first) FreshProcess();
        first = false;
        GivenBoardProfile(c.board);
        BootIntoGame();
        ASSERT_FALSE(HasFatalFailure());
        std::vector<Levels> written;
        GameSaver::OnSavedSave = [&] {
            Levels balls;
            for (int level : Saved())
                if (level >= 0) balls.push_back(level);
            std::sort(balls.begin(), balls.end());
            written.push_back(balls);
        };
        DragTo(ScreenOfItem(0), ScreenOfItem(1));
        GameSaver::OnSavedSave = nullptr;
        ASSERT_FALSE(written.empty());
        for (const Levels& balls : written)
            EXPECT_TRUE(balls == c.before || balls == c.after)
                << "a torn board of " << balls.size() << " balls";
        EXPECT_EQ(written.back(), c.after);
    }
}

namespace {

// A drop is one change of the profile: whatever it does (a move, a merge, a swap, a sale), the file is
// written once, and holds the whole result; a refused drop writes nothing. Before, a move to an empty cell
// wrote the emptied source first, so a kill between its two writes lost the ball.
TEST_F(GameBoardTest, EveryAcceptedDropWritesTheProfileOnceAndARefusedOneNever) {
    constexpr int kSellArea = -1, kNothing = -2;
    const int top = engine::AssetDatabase::Get<BallsContainer>("BallsContainer").BallsCount() - 1;
    struct Case {
        const char* name;
        Levels board;
        bool tutorialDone;
        int from, to;
        int writes;
        /// The ball levels the board holds after the drop, cell by cell from 0 (the rest empty).
        Levels after;
    };
    const Case cases[] = {
        {"a move to an empty cell", {0, 1}, true, 0, 5, 1, {-1, 1, -1, -1, -1, 0}},
        {"a merge", {0, 0}, true, 0, 1, 1, {-1, 1}},
        {"a swap", {0, 1}, true, 0, 1, 1, {1, 0}},
        {"a sale", {0, 1}, true, 0, kSellArea, 1, {-1, 1}},
        {"refused: an empty cell before the merge tutorial", {0, 1}, false, 0, 5, 0, {0, 1}},
        {"refused: its own cell", {0, 1}, true, 0, 0, 0, {0, 1}},
        {"refused: nothing there", {0, 1}, true, 0, kNothing, 0, {0, 1}},
        {"refused: two balls of the last level", {top, top}, true, 0, 1, 0, {top, top}},
        {"refused: the sale of the last ball", {0}, true, 0, kSellArea, 0, {0}},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!first) FreshProcess();
        first = false;
        GivenBoardProfile(c.board, 0, c.tutorialDone);
        BootIntoGame();
        ASSERT_FALSE(HasFatalFailure());
        const Levels after = Padded(c.after, CellCount());
        const Vec2 to = c.to == kSellArea ? ScreenOf(App().FindObject("Sell Area")->GetTransform().Position())
                        : c.to == kNothing
                            ? ScreenOf(CellAt(0).GetTransform().Position() + Vec3(0, 40.0f, 60.0f))
                            : ScreenOfCell(c.to);
        const auto fileLevels = [this] {
            Levels onDisk;
            if (auto file = FileProfile())
                for (const auto& entry : file->InventoryItems)
                    onDisk.push_back(entry.Level);
            return onDisk;
        };
        std::vector<Levels> written;
        GameSaver::OnSavedSave = [&] { written.push_back(fileLevels()); };
        DragTo(ScreenOfItem(c.from), to);
        GameSaver::OnSavedSave = nullptr;
        EXPECT_EQ(static_cast<int>(written.size()), c.writes);
        EXPECT_EQ(Shown(), after);
        EXPECT_EQ(Saved(), after);
        for (const Levels& onDisk : written)
            EXPECT_EQ(onDisk, after) << "every write holds the whole drop";
        EXPECT_EQ(fileLevels(), after);
    }
}

} // namespace
