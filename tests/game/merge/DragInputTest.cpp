// The items' input side: presses through their colliders, click against drag by hold time, one drag at a
// time, and items that die or fly while the pointer is on them.

#include "engine/core/FindObjects.h"
#include "tests/game/merge/MergeBoardFixture.h"

using namespace merge_test;
using Levels = std::vector<int>;

// Each case loads its own board. The two hold times lie on either side of the moment when a press
// turns into a drag.
TEST_F(MergeBoardTest, HoldTimeTellsAClickFromADrag) {
    struct Case {
        float hold;
        bool drag;
    };
    for (const Case& c : {Case{0.05f, false}, Case{0.3f, true}}) {
        SCOPED_TRACE(testing::Message() << "held " << c.hold << " s");
        GivenProfile({0, 1});
        LoadBoard();
        // The counters belong to the fixture and would otherwise carry over from the case before.
        downs = ups = 0;
        DraggableObject* item = ItemAt(0);
        int clicks = 0;
        item->onClicked.Subscribe(*item, [&] { ++clicks; });
        Press(ScreenOfCell(0));
        app->StepSeconds(c.hold);
        EXPECT_EQ(board->DraggedObject() == item, c.drag);
        Release(ScreenOfCell(0));
        EXPECT_EQ(clicks, c.drag ? 0 : 1);
        EXPECT_EQ(downs, c.drag ? 1 : 0) << "a click never asks the board for a drag";
        EXPECT_EQ(ups, c.drag ? 1 : 0);
        EXPECT_EQ(board->DraggedObject(), nullptr);
        Settle();
        // The release is over the item's own cell, so after a click and after a drag alike the
        // board must look as it was loaded.
        EXPECT_EQ(Shown(), (Levels{0, 1, -1, -1, -1, -1, -1, -1}));
    }
}

// One clock and one test decide a press: released within the click time it is a click (a gift tapped for
// exactly the click time opens), held longer it is a drag that starts and then ends with onUp, never
// neither. Frame rates put the release just before, on and just after the click time; at 60 Hz the release
// in the sixth frame once came before the drag's timer and was neither a click nor a started drag.
TEST_F(MergeBoardTest, EveryPressIsExactlyAClickOrADragWhateverTheFrameRate) {
    struct Case {
        float dt;
        int frames;
    };
    const Case cases[] = {{1.0f / 60, 5}, {1.0f / 60, 6}, {1.0f / 60, 7}, {1.0f / 30, 2},   {1.0f / 30, 3},
                          {1.0f / 30, 4}, {0.05f, 2},     {0.05f, 3},     {1.0f / 144, 14}, {1.0f / 144, 15},
                          {0.1f, 1},      {0.1f, 2},      {1.0f / 90, 9}, {1.0f / 90, 10}};
    for (const Case& c : cases) {
        const bool click = static_cast<double>(c.frames) * c.dt <= kClickDuration + 1e-5;
        SCOPED_TRACE(testing::Message()
                     << c.frames << " frames of " << c.dt << " s: " << (click ? "a click" : "a drag"));
        Boot(c.dt);
        RegisterTemplates();
        LoadAssets();
        GivenProfile({0, 1});
        LoadBoard();
        downs = ups = 0;
        DraggableObject* item = ItemAt(0);
        int clicks = 0;
        item->onClicked.Subscribe(*item, [&] { ++clicks; });
        engine::Input::Inject({engine::PointerEvent::Type::Down, ScreenOfCell(0), 0});
        app->Step(c.frames); // the press arrives in the first of these frames
        engine::Input::Inject({engine::PointerEvent::Type::Up, ScreenOfCell(0), 0});
        app->Step();
        EXPECT_EQ(clicks, click ? 1 : 0);
        EXPECT_EQ(downs, click ? 0 : 1);
        EXPECT_EQ(ups, click ? 0 : 1);
        EXPECT_EQ(board->DraggedObject(), nullptr) << "nothing left dragged";
        Settle();
        EXPECT_EQ(Shown(), (Levels{0, 1, -1, -1, -1, -1, -1, -1}));
    }
}

TEST_F(MergeBoardTest, ADragFollowsThePointerAndGrowsWhileHeld) {
    GivenProfile({0});
    LoadBoard();
    DraggableObject* item = ItemAt(0);
    Hold(ScreenOfCell(0));
    const engine::Vec2 to = ScreenOfCell(6);
    engine::Input::InjectMove(to);
    app->StepSeconds(0.2f);
    // The item's world position is projected back to the screen and may be off by one pixel at
    // most.
    EXPECT_NEAR(glm::distance(ScreenOf(item->GetTransform().Position()), to), 0.0f, 1.0f);
    // The setting is an addition to the normal size, not the final scale: a value of 0.2 would
    // give 1.2.
    EXPECT_NEAR(item->GetTransform().LocalScale().x, 1.0f + visuals->StartDragScaleSettings.Scale, 1e-3f);
    Release(to);
    Settle();
    // The same object has to arrive, not a new ball of the same level.
    EXPECT_EQ(ItemAt(6), item);
    EXPECT_NEAR(item->GetTransform().LocalScale().x, 1.0f, 1e-3f) << "the arrival puts it back to size";
}

// A second finger pressing the item that is already being dragged used to restart the click clock: its
// quick release (and then the first finger's) counted as clicks, the drag never ended, and the board
// refused every drag after it.
TEST_F(MergeBoardTest, ADragThatStartedEndsOnItsReleaseHoweverSoon) {
    // The two equal balls are for the end of the test, where merging them shows that the board
    // takes drags again.
    GivenProfile({0, 0, 1});
    LoadBoard();
    DraggableObject* item = ItemAt(0);
    int clicks = 0;
    item->onClicked.Subscribe(*item, [&] { ++clicks; });
    Hold(ScreenOfCell(0));
    ASSERT_EQ(board->DraggedObject(), item);
    Press(ScreenOfCell(0), 1);
    // Well under the click time, so this release would count as a click if the second press had
    // restarted the clock.
    app->StepSeconds(kClickDuration * 0.3f);
    Release(ScreenOfCell(0), 1);
    EXPECT_EQ(board->DraggedObject(), item) << "another pointer's release does not end this drag";
    Release(ScreenOfCell(0));
    EXPECT_EQ(board->DraggedObject(), nullptr);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(ups, 1);
    Settle();
    // Ball 0 dropped on ball 0 leaves level 1 in the first cell and empties the second; the level
    // 1 ball in the third cell stays.
    DragCell(1, 0);
    EXPECT_EQ(Shown(), (Levels{1, -1, 1, -1, -1, -1, -1, -1})) << "the next drag is accepted and merges";
}

TEST_F(MergeBoardTest, ASecondItemPressedWhileOneIsDraggedStartsNoDrag) {
    GivenProfile({0, 1});
    LoadBoard();
    DraggableObject* first = ItemAt(0);
    Hold(ScreenOfCell(0));
    ASSERT_EQ(board->DraggedObject(), first);
    Press(ScreenOfCell(1), 1);
    // Three times the click time is long enough for a drag to start if the board were free, so the
    // count of downs staying at 1 is due to the drag under way.
    app->StepSeconds(kClickDuration * 3);
    EXPECT_EQ(board->DraggedObject(), first);
    EXPECT_EQ(downs, 1);
    Release(ScreenOfCell(1), 1);
    EXPECT_EQ(ups, 1) << "its release is still reported";
    EXPECT_EQ(board->DraggedObject(), first);
    Release(ScreenOfCell(0));
    Settle();
    EXPECT_EQ(Shown(), (Levels{0, 1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(ups, 2);
}

TEST_F(MergeBoardTest, AnItemStillFlyingHomeCannotBeDragged) {
    GivenProfile({0});
    LoadBoard();
    DraggableObject* item = ItemAt(0);
    GameSaver::Save().CompletedTutorials.clear(); // the empty cell refuses: it flies home
    DropAt(ScreenOfCell(0), ScreenOfCell(7));
    ASSERT_TRUE(item->Visualizer()->IsMoving());
    downs = ups = 0;
    // Pressed where the item is at this moment of its flight, since it is not yet over its cell.
    Press(ScreenOf(item->GetTransform().Position()));
    app->StepSeconds(kClickDuration * 1.5f);
    ASSERT_TRUE(item->Visualizer()->IsMoving()) << "the flight outlasts the click time";
    EXPECT_EQ(board->DraggedObject(), nullptr);
    EXPECT_EQ(downs, 0);
    Release(ScreenOf(item->GetTransform().Position()));
    // The release of a press held past the click time is reported even though no drag began, so
    // ups can be higher than downs.
    EXPECT_EQ(ups, 1);
    Settle();
    EXPECT_EQ(ItemAt(0), item);
}

// The drop is found where this drag is released, even when it ends before its first position update; it
// once used the pointer position of the previous drag's last update.
TEST_F(MergeBoardTest, ADragReleasedBeforeItsFirstUpdateDropsWhereItIsReleased) {
    GivenProfile({0, 0});
    LoadBoard();
    DraggableObject* first = ItemAt(1);
    // This first drag leaves its last pointer position over cell 5. If the next drop used it, the
    // second ball would land on the first one and merge instead of going back to cell 0.
    DragCell(1, 5);
    ASSERT_EQ(ItemAt(5), first);
    board->updates = 0;
    DraggableObject* second = ItemAt(0);
    Press(ScreenOfCell(0));
    // Stepping stops as soon as the drag has begun, so the release comes ahead of its first
    // update. A fixed time could run past that point.
    ASSERT_TRUE(app->StepUntil([&] { return board->DraggedObject() == second; }, 1.0f));
    Release(ScreenOfCell(0));
    EXPECT_EQ(board->updates, 0) << "the release came before any update";
    Settle();
    EXPECT_EQ(Shown(), (Levels{0, -1, -1, -1, -1, 0, -1, -1}));
    EXPECT_TRUE(merged.empty());
}

TEST_F(MergeBoardTest, AnItemDestroyedWhileDraggedLeavesTheBoardFree) {
    GivenProfile({0, 1});
    LoadBoard();
    DraggableObject* doomed = ItemAt(0);
    Hold(ScreenOfCell(0));
    ASSERT_EQ(board->DraggedObject(), doomed);
    engine::SceneObject::Destroy(&doomed->GetObject());
    app->StepSeconds(0.1f);
    EXPECT_EQ(board->DraggedObject(), nullptr);
    // The pointer is still down although its item is gone. Its release comes before the next drag
    // and must not get in the way of it.
    Release(ScreenOfCell(0));
    DragCell(1, 3);
    EXPECT_EQ(LevelAt(3), 1) << "the next drag is accepted";
}

TEST_F(MergeBoardTest, AnItemDestroyedInFlightIsLeftAloneByItsMove) {
    GivenProfile({1, 2});
    LoadBoard();
    DraggableObject* dragged = ItemAt(1);
    DraggableObject* occupant = ItemAt(0);
    DropAt(ScreenOfCell(1), ScreenOfCell(0)); // a swap: both fly
    ASSERT_TRUE(occupant->Visualizer()->IsMoving());
    // The occupant is destroyed on its way to cell 1, so its move has to end without touching it
    // and cell 1 has to count as free.
    engine::SceneObject::Destroy(&occupant->GetObject());
    Settle();
    EXPECT_EQ(ItemAt(0), dragged);
    EXPECT_TRUE(CellAt(1).IsEmpty()) << "a destroyed item counts as none";
    EXPECT_EQ(CellAt(1).GetTransform().ChildCount(), 0u);
    DragCell(0, 1);
    EXPECT_EQ(ItemAt(1), dragged) << "the freed cell takes a drop";
}

TEST_F(MergeBoardTest, AClickStopsARunningScaleAnimation) {
    GivenProfile({0});
    LoadBoard();
    DraggableObjectVisualizer& v = *ItemAt(0)->Visualizer();
    Settle();
    // The visualizer is driven directly, with no pointer and no board. The Settle before it lets
    // earlier animations end, so the tween seen below is the one started here.
    v.StartDrag();
    app->Step(2);
    ASSERT_TRUE(v.IsScaleTweenPlaying());
    ASSERT_GT(ItemAt(0)->GetTransform().LocalScale().x, 1.0f);
    v.Click();
    // Checked before any step: the click puts the scale back at once. A punch started from the
    // enlarged size would end there as well, and the item would stay too big.
    EXPECT_NEAR(ItemAt(0)->GetTransform().LocalScale().x, 1.0f, 1e-5f);
    // The extra 0.05 s takes the clock past the end of the punch, so the check does not hang on
    // the exact last frame.
    app->StepSeconds(visuals->ClickSettings.Duration + 0.05f);
    EXPECT_FALSE(v.IsScaleTweenPlaying());
    EXPECT_NEAR(ItemAt(0)->GetTransform().LocalScale().x, 1.0f, 1e-3f) << "a punch ends where it started";
}
