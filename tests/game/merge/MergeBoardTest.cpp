// The board's record side and its drops: what lands in which cell and in the saved board.

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/null/NullAudioServer.h"
#include "engine/core/FindObjects.h"
#include "engine/services/DesktopHaptics.h"
#include "engine/services/PlatformServices.h"
#include "game/services/sounds/SoundsContainer.h"
#include "tests/game/merge/MergeBoardFixture.h"

using namespace merge_test;
using Levels = std::vector<int>;

namespace {
// Expected lists below are written out cell by cell at this length, so a change of the grid's size
// means rewriting them as well as this number.
constexpr int kCells = 8; // 4 columns by 2 rows
}

// The profile starts with a single entry, and loading must grow it to one entry per cell, with -1
// for an empty cell. Saved levels and shown levels are compared separately because the board keeps
// both and they could drift apart.
TEST_F(MergeBoardTest, ANewProfilePadsTheSavedBoardWithTheBallInTheTopLeftCell) {
    GameSaver::Save(); // a fresh profile: one level-0 ball in entry 0
    LoadBoard();
    ASSERT_EQ(board->Cells().size(), static_cast<std::size_t>(kCells));
    EXPECT_EQ(SavedLevels(), (Levels{0, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(Shown(), (Levels{0, -1, -1, -1, -1, -1, -1, -1}));
    ASSERT_NE(ItemAt(0), nullptr);
    // Levels count from 0 and labels from 1, so level 0 reads "1"; later tests expect "2" for
    // level 1 and "3" for level 2.
    EXPECT_EQ(LabelOf(*ItemAt(0)), "1");
    EXPECT_EQ(&ItemAt(0)->GetTransform().Parent()->GetObject(), &CellAt(0).GetObject());
    EXPECT_EQ(board->CellOf(*ItemAt(0)), &CellAt(0));
    EXPECT_EQ(board->OccupiedWithBallAndActiveCells().size(), 1u);
    EXPECT_EQ(board->EmptyAndActiveCells().size(), static_cast<std::size_t>(kCells - 1));
}

// Ten entries meet eight cells: entries 8 and 9 (levels 2 and 0) have no cell, yet they must
// survive the load in the profile instead of being cut off.
TEST_F(MergeBoardTest, ASavedBoardLongerThanTheGridKeepsItsExtraEntriesUnshown) {
    GivenProfile({1, -1, -1, -1, -1, -1, -1, -1, 2, 0});
    LoadBoard();
    EXPECT_EQ(Shown(), (Levels{1, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(SavedLevels(), (Levels{1, -1, -1, -1, -1, -1, -1, -1, 2, 0}));
    // Shown() is compared cell by cell, so this scene-wide count is what proves that no object was
    // made for the two extra entries.
    EXPECT_EQ(engine::FindObjectsOfType<DraggableObject>().size(), 1u);
}

TEST_F(MergeBoardTest, TwoEqualBallsMergeIntoOneOfTheNextLevelInTheTargetCell) {
    GivenProfile({0, 0});
    LoadBoard();
    auto& audio = *engine::AudioSystem::Current().NullServer();
    auto& haptics = dynamic_cast<engine::DesktopHaptics&>(engine::PlatformServices::Haptics());
    // Both recorders are emptied after the load and just before the drop, so the exact counts
    // below cover the merge alone.
    audio.ClearHistory();
    haptics.Clear();
    // Two level-0 balls meet: cell 0 ends with one level-1 ball and cell 1 with -1, on the board
    // and in the profile alike. The merge is reported with the new level, 1, not the level of the
    // balls that went in.
    DragCell(1, 0);
    EXPECT_EQ(Shown(), (Levels{1, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(SavedLevels(), (Levels{1, -1, -1, -1, -1, -1, -1, -1}));
    ASSERT_NE(ItemAt(0), nullptr);
    EXPECT_EQ(LabelOf(*ItemAt(0)), "2");
    EXPECT_EQ(merged, (Levels{1}));
    EXPECT_EQ(engine::FindObjectsOfType<DraggableObject>().size(), 1u) << "both balls are gone";
    EXPECT_EQ(board->DraggedObject(), nullptr);
    const auto& chime =
        engine::AssetDatabase::Load<SoundsContainer>("SoundsContainer").GetSound(SoundPlace::Merge);
    EXPECT_EQ(audio.TotalPlays(), 1);
    EXPECT_EQ(audio.PlayCount(chime.Clip->Name()), 1) << "the merge sound";
    EXPECT_EQ(haptics.Patterns(), (std::vector<engine::HapticPattern>{engine::HapticPattern::Success}));
}

// A merge goes by level and not by type: a level-0 gift dropped on a level-0 ball gives a level-1
// item, and that result is a ball.
TEST_F(MergeBoardTest, AGiftRecordMergesWithABallOfItsLevel) {
    GivenProfile({0});
    LoadBoard();
    DraggableObject* gift = board->AddItemAtCell(ItemData(ItemType::Gift, 0), CellAt(5));
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(GameSaver::Save().InventoryItems[5].Type, ItemType::Gift);
    DragCell(5, 0);
    EXPECT_EQ(Shown(), (Levels{1, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(ItemAt(0)->Info().Type, ItemType::Ball);
    EXPECT_EQ(merged, (Levels{1}));
}

// Unequal levels are exchanged, not refused: 1 and 2 become 2 and 1, in the cells and in the saved
// entries, and no merge is reported.
TEST_F(MergeBoardTest, DifferentLevelsSwapTheirCellsAndSavedEntries) {
    GivenProfile({1, 2});
    LoadBoard();
    // Both pointers are taken before the drop, so the checks after it show that the same two
    // objects changed places and were not destroyed and made again.
    DraggableObject* dragged = ItemAt(1);
    DraggableObject* occupant = ItemAt(0);
    DragCell(1, 0);
    EXPECT_EQ(Shown(), (Levels{2, 1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(SavedLevels(), (Levels{2, 1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(ItemAt(0), dragged);
    EXPECT_EQ(ItemAt(1), occupant);
    for (int i : {0, 1}) {
        // An item belongs to a cell through its transform parent as well as its position; after a
        // swap both must point to the new cell, and no movement may still be running.
        EXPECT_EQ(&ItemAt(i)->GetTransform().Parent()->GetObject(), &CellAt(i).GetObject());
        EXPECT_NEAR(glm::distance(ItemAt(i)->GetTransform().Position(), CellAt(i).GetTransform().Position()),
                    0.0f, 1e-4f);
        EXPECT_FALSE(ItemAt(i)->Visualizer()->IsMoving());
    }
    EXPECT_TRUE(merged.empty());
}

// Until the merge tutorial is done an empty cell refuses a drop; after it, the item moves in.
TEST_F(MergeBoardTest, AnEmptyCellTakesADropOnlyAfterTheMergeTutorial) {
    struct Case {
        bool tutorialDone;
        Levels expected;
    };
    for (const Case& c :
         {Case{true, {-1, -1, -1, 1, -1, -1, -1, -1}}, Case{false, {1, -1, -1, -1, -1, -1, -1, -1}}}) {
        SCOPED_TRACE(c.tutorialDone ? "tutorial done" : "tutorial not done");
        // The second argument is the number of pending gifts; 0 leaves the other cells empty, so
        // the drop on cell 3 really meets an empty one.
        GivenProfile({1}, 0, c.tutorialDone);
        LoadBoard();
        DragCell(0, 3);
        EXPECT_EQ(Shown(), c.expected);
        EXPECT_EQ(SavedLevels(), c.expected);
        const int home = c.tutorialDone ? 3 : 0;
        EXPECT_NEAR(
            glm::distance(ItemAt(home)->GetTransform().Position(), CellAt(home).GetTransform().Position()),
            0.0f, 1e-4f);
    }
}

// A drop that changes nothing sends the item back to its cell with the move animation.
TEST_F(MergeBoardTest, ARefusedDropSendsTheItemHome) {
    struct Case {
        const char* name;
        Levels board;
        int target; // -1: a point beside the board
    };
    // Level 2 is the last one, so two such balls have nothing to merge into, though their levels
    // are equal. The other two cases have no second item at the drop point: one is off the board,
    // the other is the cell the item came from.
    for (const Case& c : {Case{"the last level on the last level", {2, 2}, 0}, Case{"nothing", {2, 1}, -1},
                          Case{"its own cell", {2, 1}, 1}}) {
        SCOPED_TRACE(c.name);
        GivenProfile(c.board);
        LoadBoard();
        DraggableObject* dragged = ItemAt(1);
        const Levels saved = SavedLevels();
        const engine::Vec2 to = c.target < 0 ? engine::Vec2(40, 40) : ScreenOfCell(c.target);
        DropAt(ScreenOfCell(1), to);
        // This has to be asked before Settle(), which lets the flight finish; the checks after it
        // then look at the item at rest.
        EXPECT_TRUE(dragged->Visualizer()->IsMoving()) << "it flies back";
        Settle();
        EXPECT_EQ(ItemAt(1), dragged);
        EXPECT_EQ(SavedLevels(), saved);
        EXPECT_TRUE(merged.empty());
        EXPECT_NEAR(glm::distance(dragged->GetTransform().Position(), CellAt(1).GetTransform().Position()),
                    0.0f, 1e-4f);
        EXPECT_NEAR(dragged->GetTransform().LocalScale().x, 1.0f, 0.05f);
    }
}

// Gifts go into free cells from the lowest index up, and the saved count drops by the number
// placed. With cells 2 and 5 free, three gifts fill both and 3 - 2 = 1 waits. A count of 0 or -2
// places nothing and is left as it was.
TEST_F(MergeBoardTest, PendingGiftsFillTheLowestFreeCellsAndTheRestWait) {
    struct Case {
        Levels board;
        int gifts;
        Levels giftCells;
        int left;
    };
    for (const Case& c : {Case{{0, 0, -1, 0, 0, -1, 0, 0}, 3, {2, 5}, 1}, Case{{0}, 2, {1, 2}, 0},
                          Case{{0}, 0, {}, 0}, Case{{0}, -2, {}, -2}}) {
        SCOPED_TRACE(testing::Message() << c.gifts << " gifts");
        GivenProfile(c.board, c.gifts);
        LoadBoard();
        Levels giftCells;
        for (int i = 0; i < kCells; ++i)
            if (ItemAt(i) && ItemAt(i)->Info().Type == ItemType::Gift) {
                giftCells.push_back(i);
                EXPECT_EQ(GameSaver::Save().InventoryItems[static_cast<std::size_t>(i)].Type, ItemType::Gift);
            }
        EXPECT_EQ(giftCells, c.giftCells);
        EXPECT_EQ(GameSaver::Save().BallGifts.Count, c.left);
    }
}

// A reward ball won on a full board is never lost: it waits in the profile, oldest first, takes the first
// cell a drop frees (written in the drop's one write), and a board that loads with free cells places the
// waiting rewards before the pending gifts; what finds no cell waits on.
TEST_F(MergeBoardTest, RewardBallsWonOnAFullBoardTakeTheFirstCellsThatFreeUp) {
    // All eight cells are taken, so both rewards return null and queue up as 2, 1, while the saved
    // board stays the same.
    GivenProfile({0, 0, 1, 1, 2, 0, 2, 1});
    LoadBoard();
    const Levels full = Shown();
    EXPECT_EQ(board->AddRewardBall(2), nullptr);
    EXPECT_EQ(board->AddRewardBall(1), nullptr);
    EXPECT_EQ(Shown(), full) << "nothing more fits";
    EXPECT_EQ(GameSaver::Save().PendingRewardBalls, (Levels{2, 1}));
    EXPECT_EQ(SavedLevels(), full);

    int writes = 0;
    // The callback counts writes in a local variable by reference, so it is cleared again further
    // down, before that variable goes out of scope.
    GameSaver::OnSavedSave = [&] { ++writes; };
    // The two level-0 balls become a level-1 ball in cell 1, and the waiting level-2 reward goes
    // into the emptied cell 0. Reward 1 stays queued, since one drop freed one cell.
    DragCell(0, 1); // a merge frees cell 0
    EXPECT_EQ(writes, 1) << "the merge and the reward it makes room for: one write";
    DragCell(3, 4); // a swap frees nothing
    GameSaver::OnSavedSave = nullptr;
    EXPECT_EQ(Shown(), (Levels{2, 1, 1, 2, 1, 0, 2, 1})) << "the oldest reward in the freed cell";
    EXPECT_EQ(GameSaver::Save().PendingRewardBalls, (Levels{1}));
    // Cell 4 holds a 1 since the swap, so this drop merges two 1s into a 2 there, and the last
    // reward, a 1, lands in cell 2.
    DragCell(2, 4); // another merge frees cell 2
    EXPECT_EQ(Shown(), (Levels{2, 1, 1, 2, 2, 0, 2, 1}));
    EXPECT_TRUE(GameSaver::Save().PendingRewardBalls.empty());
    EXPECT_EQ(SavedLevels(), Shown());

    // Waiting rewards and gifts at load: rewards first, in their order, into the lowest free cells.
    auto& save = GameSaver::Save();
    // Cells 1 and 3 are free for three rewards and one gift: reward 2 takes cell 1, reward 1 takes
    // cell 3, and reward 0 and the gift both keep waiting.
    GivenProfile({0, -1, 1, -1, 0, 1, 0, 1}, 1);
    save.PendingRewardBalls = {2, 1, 0};
    GameSaver::SaveChanged();
    Boot();
    RegisterTemplates();
    LoadAssets();
    LoadBoard();
    EXPECT_EQ(Shown(), (Levels{0, 2, 1, 1, 0, 1, 0, 1}));
    EXPECT_EQ(GameSaver::Save().PendingRewardBalls, (Levels{0}));
    EXPECT_EQ(GameSaver::Save().BallGifts.Count, 1) << "no cell left for the gift";
    // Dropping the profile from memory makes the next Save() read it back, so the check is on what
    // was written and not on the live object.
    GameSaver::Unload();
    EXPECT_EQ(GameSaver::Save().PendingRewardBalls, (Levels{0})) << "as the file holds it";
}

TEST_F(MergeBoardTest, AFreshAppOnTheSameDataShowsTheSameBoard) {
    // Four entries fill cells 0 to 3, so the pending gift is placed in cell 4 at load. It stays
    // there after the merge empties cell 1.
    GivenProfile({0, 0, 1, 2}, 1);
    LoadBoard();
    DragCell(1, 0); // merge: 1 in cell 0
    DragCell(3, 2); // swap: 2 in cell 2, 1 in cell 3
    const Levels before = Shown();
    ASSERT_EQ(before, (Levels{1, -1, 2, 1, 0, -1, -1, -1})) << "the pending gift took cell 4";
    // An empty cell is noted as Ball just to keep the indices aligned; the loop after the restart
    // skips empty cells, so that filler is not compared.
    std::vector<ItemType> types;
    for (int i = 0; i < kCells; ++i)
        types.push_back(ItemAt(i) ? ItemAt(i)->Info().Type : ItemType::Ball);

    Boot();
    RegisterTemplates();
    LoadAssets();
    LoadBoard();
    EXPECT_EQ(Shown(), before);
    for (int i = 0; i < kCells; ++i) {
        if (!ItemAt(i)) continue;
        EXPECT_EQ(ItemAt(i)->Info().Type, types[static_cast<std::size_t>(i)]) << "cell " << i;
    }
    EXPECT_EQ(GameSaver::Save().BallGifts.Count, 0) << "the gift was placed once, not again";
}

TEST_F(MergeBoardTest, OnInitedRunsWhenTheBoardIsBuiltOrAtOnceAfterwards) {
    GameSaver::Save();
    // With false the board is not yet built on return, which lets the first callback be registered
    // ahead of time. It must wait for the steps below, while the one added after them runs inside
    // the OnInited call itself.
    LoadBoard(false);
    int early = 0, late = 0;
    board->OnInited(*board, [&] {
        ++early;
        EXPECT_EQ(board->Cells().size(), static_cast<std::size_t>(kCells));
        EXPECT_NE(ItemAt(0), nullptr) << "the saved items are placed first";
    });
    EXPECT_EQ(early, 0);
    app->Step(2);
    board->OnInited(*board, [&] { ++late; });
    EXPECT_EQ(early, 1);
    EXPECT_EQ(late, 1);
}

TEST_F(MergeBoardTest, ReleasingAnItemThatIsNotDraggedChangesNothing) {
    GivenProfile({0, 0});
    LoadBoard();
    ASSERT_TRUE(board->TryStartDragObject(*ItemAt(0)));
    // Item 1 was never picked up. Were its release honoured, it would merge with the equal ball in
    // cell 0; instead item 0 stays the dragged one and the levels do not change.
    board->EndDragObject(*ItemAt(1), ScreenOfCell(0));
    EXPECT_EQ(board->DraggedObject(), ItemAt(0));
    EXPECT_EQ(Shown(), (Levels{0, 0, -1, -1, -1, -1, -1, -1}));
    EXPECT_FALSE(board->TryStartDragObject(*ItemAt(1))) << "one item at a time";
    // Dragging is switched off while item 0 is still held; its release follows, and then a new
    // drag is tried on item 1 and refused.
    board->SetDraggableState(false);
    board->EndDragObject(*ItemAt(0), ScreenOfCell(0));
    EXPECT_FALSE(board->TryStartDragObject(*ItemAt(1))) << "dragging is switched off";
}

TEST_F(MergeBoardTest, ReplacingAnItemOverwritesItsSavedEntry) {
    GivenProfile({0});
    LoadBoard();
    DraggableObject* gift = board->AddItemAtFirstFreeCell(ItemData(ItemType::Gift, 0));
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(board->CellOf(*gift), &CellAt(1));
    // The new item takes over the cell of the old one, and both the type and the level of entry 1
    // must be rewritten, since the gift had left its own there.
    DraggableObject* ball = board->ReplaceItem(*gift, ItemData(ItemType::Ball, 2));
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ItemAt(1), ball);
    EXPECT_EQ(GameSaver::Save().InventoryItems[1].Type, ItemType::Ball);
    EXPECT_EQ(GameSaver::Save().InventoryItems[1].Level, 2);
    EXPECT_EQ(LabelOf(*ball), "3");
}

TEST_F(MergeBoardTest, AnItemBoughtFromAPointFliesToTheFirstFreeCell) {
    // The gap at entry 1 lies before an occupied cell, so the first free cell is not simply the
    // one after the last item.
    GivenProfile({0, -1, 1});
    LoadBoard();
    const engine::Vec3 from = board->GetWorldPositionOnGridFromUIPosition({100, 100});
    DraggableObject* item = board->AddItemAtFirstFreeCell(ItemData(ItemType::Ball, 0), from);
    ASSERT_NE(item, nullptr);
    // The profile is written when the item is added, not when it lands, so the purchase is stored
    // while the ball is still in flight.
    EXPECT_EQ(SavedLevels()[1], 0) << "stored at once";
    EXPECT_TRUE(item->Visualizer()->IsMoving());
    Settle();
    EXPECT_EQ(ItemAt(1), item);
    EXPECT_EQ(&item->GetTransform().Parent()->GetObject(), &CellAt(1).GetObject());
}

TEST_F(MergeBoardTest, AnUnknownItemTypeIsNotCreated) {
    GameSaver::Save();
    LoadBoard();
    engine::CaptureLogSink log;
    EXPECT_EQ(board->AddItemAtFirstFreeCell(ItemData(static_cast<ItemType>(7), 0)), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "7 not realized"));
    // A refused type leaves no trace: null comes back, one can read the reason in the log, and the
    // entry of the first free cell is still -1.
    EXPECT_EQ(SavedLevels()[1], -1);
}

TEST_F(MergeBoardTest, AnItemDoesNotMergeWithItself) {
    GivenProfile({0});
    LoadBoard();
    // A ball always has the same level as itself, so comparing levels alone would accept this
    // merge; the item in the target cell must also be a different one.
    EXPECT_FALSE(board->TryMerge(*ItemAt(0), CellAt(0)));
    EXPECT_EQ(Shown(), (Levels{0, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(SavedLevels(), (Levels{0, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_TRUE(merged.empty());
}
