/*
 * Checks the save records themselves: their defaults, their JSON form, the order of line objects
 * and the operations that save. The first tests work on plain values through RecordJson and need
 * no store. The fixture tests at the end use the live profile, where storing a line, buying an
 * item or changing the gift count writes the file without a separate SaveChanged. References
 * handed out by the profile must stay valid while its lists grow.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "Quillon/GameSaver/RecordJson.h"
#include "tests/game/save/SaveTestFixture.h"

using Quillon::GameSaver::RecordJson;

TEST(SaveRecords, NewProfileHoldsOneLevelZeroBallAndEmptyLists) {
    SaveGame s;
    ASSERT_EQ(s.InventoryItems.size(), 1u);
    EXPECT_EQ(s.InventoryItems[0].Type, ItemType::Ball);
    EXPECT_EQ(s.InventoryItems[0].Level, 0);
    EXPECT_TRUE(s.CurrencyDatas.empty() && s.SellableDatas.empty() && s.BallsBuyCounter.empty());
    EXPECT_TRUE(s.NewTierItems.empty() && s.MetBottles.empty() && s.CompletedTutorials.empty() &&
                s.StartedLevels.empty());
    EXPECT_FALSE(s.LevelProgress.GeneratedLevel.has_value());
    EXPECT_EQ(s.BallGifts.Count, 0);
    EXPECT_EQ(s.RemovePartsType, RemoveDestructedPartsType::Move);
    EXPECT_TRUE(s.BallsCanBounce && s.Settings.SoundsOn && s.Settings.HapticsOn);
    EXPECT_TRUE(s.PendingRewardBalls.empty());
}

// A profile written before the best ball held was kept reads -1, and then the best it is known to have
// held stands in: the best ball on its board or the best level it was shown as new, whichever is higher.
TEST(SaveRecords, TheBestBallHeldIsKeptAndAnOlderProfileDerivesIt) {
    std::string text = kFreshSaveText;
    // Cuts the key out together with its trailing comma, so the rest is still valid JSON.
    text.replace(text.find(R"("BestBallHeld":-1,)"), std::string(R"("BestBallHeld":-1,)").size(), "");
    // Guards the setup: had the key remained, the test would not be reading an older profile at
    // all.
    ASSERT_EQ(text.find("BestBallHeld"), std::string::npos);
    // The ball levels on the board, the levels announced as new, and the best level that follows
    // from the two.
    struct Case {
        std::vector<int> board;
        std::vector<int> announced;
        int derived;
    } cases[] = {{{0}, {}, 0}, {{2, 5, 1}, {2, 3}, 5}, {{1}, {2, 4}, 4}, {{}, {}, 0}};
    for (const auto& c : cases) {
        SaveGame older;
        ASSERT_TRUE(RecordJson::Read(text, older));
        EXPECT_EQ(older.BestBallHeld, -1);
        // Removes the ball that a new profile starts with, so the board holds just the levels of
        // this case.
        older.InventoryItems.clear();
        for (int level : c.board)
            older.InventoryItems.emplace_back(ItemType::Ball, level);
        // Its level 9 is above every ball in the table, so counting gifts by mistake would show in
        // each case.
        older.InventoryItems.emplace_back(ItemType::Gift, 9);
        older.NewTierItems = c.announced;
        // Board 2, 5, 1 with announced 2, 3 gives 5; board 1 with announced 2, 4 gives 4; with
        // neither the answer is 0.
        EXPECT_EQ(older.BestBallEverHeld(), c.derived) << "a gift is no ball";
    }
    SaveGame written;
    written.BestBallHeld = 7;
    SaveGame read;
    ASSERT_TRUE(RecordJson::Read(RecordJson::Write(written), read));
    EXPECT_EQ(read.BestBallHeld, 7);
    // The board here holds only the level 0 ball of a new profile, so the 7 can come from nowhere
    // but the stored field.
    EXPECT_EQ(read.BestBallEverHeld(), 7) << "a ball once held counts after it is sold or merged away";
}

// The pending reward balls are the profile's last key: a profile written before they existed reads as
// having none, and a list written is read back in its order.
TEST(SaveRecords, PendingRewardBallsReadBackAndAreNoneWhereTheKeyIsAbsent) {
    SaveGame older;
    std::string text = kFreshSaveText;
    // This key stands last, so the comma to remove is the one before it.
    text.replace(text.find(R"(,"PendingRewardBalls":[])"), std::string(R"(,"PendingRewardBalls":[])").size(),
                 "");
    ASSERT_EQ(text.find("PendingRewardBalls"), std::string::npos);
    ASSERT_TRUE(RecordJson::Read(text, older));
    EXPECT_TRUE(older.PendingRewardBalls.empty());

    SaveGame written;
    written.PendingRewardBalls = {3, 0, 3};
    const std::string json = RecordJson::Write(written);
    // Comparing the end of the text, closing brace included, proves the key's last place as well
    // as the order and the repeated 3.
    EXPECT_EQ(json.substr(json.size() - std::string(R"("PendingRewardBalls":[3,0,3]})").size()),
              R"("PendingRewardBalls":[3,0,3]})");
    SaveGame read;
    ASSERT_TRUE(RecordJson::Read(json, read));
    EXPECT_EQ(read.PendingRewardBalls, (std::vector<int>{3, 0, 3}));

    SaveGame damaged;
    // The key was removed from text above, so replacing the final brace adds it once, with an
    // object where a list belongs.
    text.replace(text.size() - 1, 1, R"(,"PendingRewardBalls":{"Level":2}})");
    const auto st = RecordJson::Read(text, damaged);
    ASSERT_FALSE(st);
    EXPECT_NE(st.error().find("PendingRewardBalls"), std::string::npos) << "the error names the key";
}

TEST(SaveRecords, EmptyMarkersAndLevelNumber) {
    EXPECT_TRUE(ItemData().IsNull());
    // Level 0 is a real item; only the default-made one counts as empty.
    EXPECT_FALSE(ItemData(ItemType::Gift, 0).IsNull());
    EXPECT_TRUE(DestructibleObjectData().IsNull());
    // An empty object still has type Bottle, so the type cannot tell an empty slot from a bottle.
    EXPECT_EQ(DestructibleObjectData().Type, DestructibleObjectType::Bottle);
    LevelProgress p;
    p.Index = 6;
    p.BonusIndex = 1;
    EXPECT_EQ(p.LevelNumber(), 5);
}

// Shows the order by level alone: a null pointer and negative levels come before everything else.
TEST(SaveRecords, CompareToOrdersByLevelWithEmptySlotsFirst) {
    using D = DestructibleObjectData;
    const D two(DestructibleObjectType::Bottle, 2), empty(DestructibleObjectType::Bottle, -1),
        zero(DestructibleObjectType::Gift, 0), threeA(DestructibleObjectType::Bottle, 3),
        threeB(DestructibleObjectType::Gift, 3);
    EXPECT_EQ(two.CompareTo(nullptr), 1);
    EXPECT_EQ(two.CompareTo(empty), 1);
    EXPECT_EQ(empty.CompareTo(zero), -1);
    // Type plays no part: a bottle and a gift of the same level compare as equal.
    EXPECT_EQ(threeA.CompareTo(threeB), 0);
    EXPECT_EQ(zero.CompareTo(two), -1);
    EXPECT_EQ(two.CompareTo(zero), 1);

    std::vector<D> line{threeA, empty, zero, two, D(DestructibleObjectType::Gift, -3)};
    std::sort(line.begin(), line.end(), [](const D& a, const D& b) { return a.CompareTo(b) < 0; });
    std::vector<int> levels;
    for (auto& d : line)
        levels.push_back(d.Level);
    // Levels -1 and -3 both stand for empty slots, and which comes first is left open, so the test
    // asks only that both lead the line.
    EXPECT_LT(levels[0], 0);
    EXPECT_LT(levels[1], 0);
    EXPECT_EQ((std::vector<int>(levels.begin() + 2, levels.end())), (std::vector<int>{0, 2, 3}));
}

TEST_F(SaveTest, SetLineFillsGapsKeepsStoredLinesAndWrites) {
    Boot(true);
    auto& progress = GameSaver::Save().LevelProgress;
    // The reference is kept to find out later whether the stored line has moved.
    auto& stored =
        progress.SetLine(3, {{DestructibleObjectType::Bottle, 1}, {DestructibleObjectType::Gift, 0}});
    ASSERT_TRUE(progress.GeneratedLevel.has_value());
    // Storing at index 3 stretches the list to four entries, with null pointers at 0 to 2.
    ASSERT_EQ(progress.GeneratedLevel->size(), 4u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ((*progress.GeneratedLevel)[i], nullptr);
    EXPECT_EQ((*progress.GeneratedLevel)[3].get(), &stored);
    // No SaveChanged was called, so SetLine did the saving. The null gaps appear in the file as
    // empty lines.
    EXPECT_NE(
        FileText().find(R"("GeneratedLevel":[{"GeneratedLine":[]},{"GeneratedLine":[]},{"GeneratedLine":[]},)"
                        R"({"GeneratedLine":[{"Type":0,"Level":1},{"Type":1,"Level":0}]}])"),
        std::string::npos);

    // Storing more lines keeps the earlier one where it is; a later change goes through the same object.
    progress.SetLine(7, {});
    // Fills an entry that was a gap, after the call above grew the list past index 7.
    progress.SetLine(0, {{DestructibleObjectType::Bottle, 4}});
    stored.GeneratedLine[1].Level = -1;
    // The list holds pointers to its lines, so growing it moves the pointers and not the line that
    // the old reference names.
    EXPECT_EQ((*progress.GeneratedLevel)[3]->GeneratedLine[1].Level, -1);
}

TEST_F(SaveTest, RecordOperationsWriteTheProfile) {
    Boot(true);
    auto& save = GameSaver::Save();
    save.BallGifts.Remove();
    // In memory the count may go below zero; from 0 one removal gives -1.
    EXPECT_EQ(save.BallGifts.Count, -1);
    EXPECT_NE(FileText().find(R"("BallGifts":{"Count":-1})"), std::string::npos);
    save.BallGifts.Add();
    save.BallGifts.Add();
    // Two additions bring -1 to 1, each saved by the call itself.
    EXPECT_NE(FileText().find(R"("BallGifts":{"Count":1})"), std::string::npos);

    auto& item = GameSaver::GetSellableData("starter");
    // The lookup creates the record as not owned; Buy() then sets the flag and saves.
    EXPECT_FALSE(item.Has);
    item.Buy();
    EXPECT_NE(FileText().find(R"("SellableDatas":[{"Id":"starter","Has":true}])"), std::string::npos);
}

TEST_F(SaveTest, ReferencesIntoListsSurviveAppends) {
    auto& first = GameSaver::GetBallBuyCounter(0);
    auto& item = GameSaver::Save().InventoryItems[0];
    // Adds 199 records after the reference was taken. A container that moves its elements when it
    // grows would leave first and item dangling.
    for (int level = 1; level < 200; ++level)
        GameSaver::GetBallBuyCounter(level);
    GameSaver::Save().InventoryItems.resize(64);
    first.Count = 5;
    item.Level = 3;
    // The writes went through the old references, so seeing them in the lists proves both still
    // name the stored elements.
    EXPECT_EQ(GameSaver::Save().BallsBuyCounter[0].Count, 5);
    EXPECT_EQ(GameSaver::Save().InventoryItems[0].Level, 3);
    // Slots made by resize are default items and therefore empty.
    EXPECT_TRUE(GameSaver::Save().InventoryItems[63].IsNull());
}
