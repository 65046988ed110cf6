// A saved board from a stale or edited profile: balls of levels the catalogue does not have load as its
// last level, with one error line, and two of them do not merge into a level past it.

#include "engine/core/Log.h"
#include "tests/game/merge/MergeBoardFixture.h"

using namespace merge_test;
using Levels = std::vector<int>;

TEST_F(MergeBoardTest, SavedBallsPastTheCatalogueLoadAsItsLastLevelAndDoNotMergePastIt) {
    GivenProfile({5, 5, 2, 1});
    engine::CaptureLogSink log;
    LoadBoard();
    const Levels clamped{2, 2, 2, 1, -1, -1, -1, -1};
    EXPECT_EQ(Shown(), clamped);
    EXPECT_EQ(SavedLevels(), clamped) << "the profile holds what the board shows";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(
        log.ContainsError("The profile's board holds balls past the last ball level 2 "
                          "(InventoryItems[0].Level 5, InventoryItems[1].Level 5); each counts as level 2"));

    DragCell(1, 0);
    DragCell(2, 1);
    EXPECT_TRUE(merged.empty());
    EXPECT_EQ(SavedLevels(), clamped);
    EXPECT_EQ(Shown(), clamped);
}
