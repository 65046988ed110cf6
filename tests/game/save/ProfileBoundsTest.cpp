// A profile read from its file holds only counts a player can reach, and counts that grow stop at the end
// of their range instead of wrapping round.

#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/save/Currency.h"
#include "tests/game/save/SaveTestFixture.h"

namespace {

// Gives the tests a way to put chosen counters into a file, since the bounds are applied while a
// profile is read and not when a field is assigned.
class ProfileBoundsTest : public SaveTest {
protected:
    /// A profile file with these counters and coins, otherwise fresh; loaded as the game loads it.
    void LoadProfileWith(int index, int bonusIndex, int coins) {
        auto json = nlohmann::json::parse(kFreshSaveText);
        json["LevelProgress"]["Index"] = index;
        json["LevelProgress"]["BonusIndex"] = bonusIndex;
        // The nested braces build a list of one object, [{"Type":0,"Value":coins}], in place of
        // the empty list.
        json["CurrencyDatas"] = {{{"Type", 0}, {"Value", coins}}};
        WriteFile(Encoded(json.dump()));
        // Drops the live profile, so the access on the next line has to read the file just
        // written.
        Restart();
        GameSaver::Save();
    }
};

TEST_F(ProfileBoundsTest, CountsOutOfBoundsAreBroughtInWithOneErrorLineEach) {
    constexpr int kMax = LevelProgress::MaxIndex;
    // The want fields hold the values after loading; errors holds the text each log line must
    // contain after "The profile's ".
    struct Case {
        const char* name;
        int index, bonusIndex, coins;
        int wantIndex, wantBonusIndex, wantCoins;
        std::vector<std::string> errors;
    };
    // Index is bounded first and BonusIndex then against the result. With index 4 and bonus 9 the
    // bonus becomes 4; with both at INT_MAX each ends at kMax. Values exactly on a bound pass
    // without an error line.
    const std::vector<Case> cases = {
        {"a level index past what the game counts",
         INT_MAX,
         3,
         5,
         kMax,
         3,
         5,
         {"LevelProgress.Index is 2147483647, more than the levels the game counts (10000000); it counts as "
          "10000000"}},
        {"negative counters and coins",
         -3,
         -1,
         -20,
         0,
         0,
         0,
         {"LevelProgress.Index is -3, below 0; it counts as 0", "LevelProgress.BonusIndex is -1, below 0",
          "CurrencyDatas[0].Value is -20, below 0; it counts as 0"}},
        {"more bonus levels than levels",
         4,
         9,
         0,
         4,
         4,
         0,
         {"LevelProgress.BonusIndex is 9, more than the levels finished (LevelProgress.Index 4); it counts "
          "as 4"}},
        {"both at the end of the range",
         INT_MAX,
         INT_MAX,
         0,
         kMax,
         kMax,
         0,
         {"LevelProgress.Index is 2147483647", "LevelProgress.BonusIndex is 2147483647"}},
        {"the edges of the bounds", kMax, kMax, INT_MAX, kMax, kMax, INT_MAX, {}},
        {"a fresh start", 0, 0, 0, 0, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new sink for each case, made before the load, so the count covers this profile's lines
        // and no others.
        engine::CaptureLogSink log;
        LoadProfileWith(c.index, c.bonusIndex, c.coins);
        const auto& progress = GameSaver::Save().LevelProgress;
        EXPECT_EQ(progress.Index, c.wantIndex);
        EXPECT_EQ(progress.BonusIndex, c.wantBonusIndex);
        // As the bonus count cannot pass the index, this stays at 0 or above: index 4 with bonus 4
        // gives 0.
        EXPECT_EQ(progress.LevelNumber(), c.wantIndex - c.wantBonusIndex);
        EXPECT_EQ(Currency::GetValue(CurrencyType::Coins), c.wantCoins);
        // The exact count catches extra lines; the loop below checks only that each expected text
        // is present.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), static_cast<int>(c.errors.size()));
        for (const std::string& error : c.errors)
            EXPECT_TRUE(log.ContainsError("The profile's " + error)) << error;
    }
}

TEST_F(ProfileBoundsTest, GrowingCountsStopAtTheEndOfTheirRange) {
    auto& progress = GameSaver::Save().LevelProgress;
    // One below the limit, so the first completion reaches it and the second has nowhere to go.
    progress.Index = LevelProgress::MaxIndex - 1;
    progress.BonusIndex = 7;
    GameSaver::CompleteLevel();
    EXPECT_EQ(progress.Index, LevelProgress::MaxIndex);
    GameSaver::CompleteLevel();
    EXPECT_EQ(progress.Index, LevelProgress::MaxIndex) << "the last level is played again";
    GameSaver::CompleteBonusLevel();
    EXPECT_EQ(progress.Index, LevelProgress::MaxIndex);
    // The bonus count stays at 7 because Index could not advance with it.
    EXPECT_EQ(progress.BonusIndex, 7) << "no more bonus levels than levels";

    // INT_MAX - 5 + 10 would pass the range by 5, so the amount stops at INT_MAX.
    Currency::SetValue(CurrencyType::Coins, INT_MAX - 5);
    Currency::IncreaseValue(CurrencyType::Coins, 10);
    EXPECT_EQ(Currency::GetValue(CurrencyType::Coins), INT_MAX);
    // The same at the lower end: INT_MIN + 5 - 10 stops at INT_MIN.
    Currency::SetValue(CurrencyType::Coins, INT_MIN + 5);
    Currency::DecreaseValue(CurrencyType::Coins, 10);
    EXPECT_EQ(Currency::GetValue(CurrencyType::Coins), INT_MIN);
    // INT_MIN has no positive counterpart in an int, so negating the argument as an int would
    // overflow; the true result, INT_MIN - INT_MIN, is 0.
    Currency::DecreaseValue(CurrencyType::Coins, INT_MIN);
    EXPECT_EQ(Currency::GetValue(CurrencyType::Coins), 0) << "taking a negative amount adds it";

    auto& gifts = GameSaver::Save().BallGifts;
    gifts.Count = INT_MAX;
    gifts.Add();
    EXPECT_EQ(gifts.Count, INT_MAX);

    Restart();
    // The limit itself is an allowed value, so loading does not alter it.
    EXPECT_EQ(GameSaver::Save().LevelProgress.Index, LevelProgress::MaxIndex) << "written as it stands";
}

} // namespace
