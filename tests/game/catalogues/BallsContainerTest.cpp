/*
 * Builds small ball catalogues from JSON text and checks what the shop sells, at what price, and
 * what stats each ball level gets. A test first loads a catalogue, then sets bought counts and
 * coins directly, and then queries or buys. Those counts and coins live in static save data and
 * the configs in a static asset cache, so the base fixture empties both around each test. Levels
 * are zero-based throughout, and the log captured by the fixture shows which fallbacks are
 * reported and which stay silent.
 */
#include "game/catalogues/BallsContainer.h"

#include <limits>
#include <vector>

#include "engine/di/Context.h"
#include "game/save/Currency.h"
#include "tests/game/catalogues/CatalogueFixture.h"

namespace {

class BallsContainerTest : public CatalogueFixture {
protected:
    /// A catalogue of `quotas.size()` levels with those shop quotas; `fields` adds or overrides fields.
    BallsContainer& Load(const std::vector<int>& quotas, const std::string& fields = "") {
        std::string balls;
        for (std::size_t i = 0; i < quotas.size(); ++i) {
            const std::string name = "TestBall" + std::to_string(i);
            // The balls must be loaded before the catalogue, which refers to them by name and
            // fails to load when one is unknown.
            engine::AssetDatabase::LoadFromText<BallConfig>(
                name, R"({"Template": "Test/Ball", "VisualTemplate": "Test/BallModel", "BuyCount": )" +
                          std::to_string(quotas[i]) + "}");
            balls += (i ? ", \"" : "\"") + name + "\"";
        }
        // The comma after `fields` is added only when there are fields, so the text stays valid
        // JSON either way.
        return engine::AssetDatabase::LoadFromText<BallsContainer>(
            "TestBalls", "{" + fields + (fields.empty() ? "" : ", ") + "\"_balls\": [" + balls + "]}");
    }
    // Sets the saved count directly, with no coins spent and no sale made, so a test can start
    // from any point in a quota.
    static void Bought(int level, int count) { GameSaver::GetBallBuyCounter(level).Count = count; }
};

TEST_F(BallsContainerTest, ShopMovesOnWhenALevelsQuotaIsBought) {
    auto& balls = Load({10, 10, 10});
    Currency::SetValue(CurrencyType::Coins, 100000);
    EXPECT_EQ(balls.GetLevelForBuy(), 0);
    int level = -1;
    // Nine sales leave the counter at 9 of 10, so the tenth ball is still level 0. Only after that
    // sale does the shop offer level 1, with its own count starting at 0.
    for (int i = 0; i < 9; ++i) {
        ASSERT_TRUE(balls.TryBuyBall(level));
        EXPECT_EQ(level, 0);
    }
    EXPECT_EQ(balls.GetBallBuyCounter(), std::make_pair(9, 10));
    ASSERT_TRUE(balls.TryBuyBall(level));
    EXPECT_EQ(level, 0) << "the tenth level-0 ball";
    EXPECT_EQ(balls.GetLevelForBuy(), 1);
    EXPECT_EQ(balls.GetBallBuyCounter(), std::make_pair(0, 10));
    ASSERT_TRUE(balls.TryBuyBall(level));
    EXPECT_EQ(level, 1);
}

TEST_F(BallsContainerTest, OnlyTheHighestExhaustedLevelCounts) {
    auto& balls = Load({10, 10, 10, 10, 10});
    // Levels 0 and 2 have used their quota of 10 (12 counts as used) and level 1 has not. The
    // highest used-up level is 2, so the shop sells 2 + 1 = 3 and the unfinished level 1 is passed
    // over.
    Bought(0, 10);
    Bought(2, 12);
    Bought(1, 3);
    EXPECT_EQ(balls.GetLevelForBuy(), 3);
    EXPECT_EQ(balls.GetBallBuyCounter(), std::make_pair(0, 10));
}

TEST_F(BallsContainerTest, AllQuotasUsedUpKeepsSellingTheHighestLevel) {
    auto& balls = Load({1, 1, 1, 1, 1});
    for (int l = 0; l < 5; ++l)
        Bought(l, 1);
    EXPECT_EQ(balls.GetLevelForBuy(), 4);
    // With no level left to move on to there is no quota to show, and the pair (-1, -1) says so.
    // Sales still go on and are counted past the quota: level 4 goes from 1 to 2.
    EXPECT_EQ(balls.GetBallBuyCounter(), std::make_pair(-1, -1));
    Currency::SetValue(CurrencyType::Coins, 100000);
    int level = 0;
    ASSERT_TRUE(balls.TryBuyBall(level));
    EXPECT_EQ(level, 4);
    EXPECT_EQ(GameSaver::GetBallBuyCounter(4).Count, 2);
}

TEST_F(BallsContainerTest, FirstQueryCreatesOneCounterPerLevelHighestFirstAndWritesNothing) {
    auto& balls = Load({10, 10, 10});
    // Loads the profile and writes out anything pending before the baseline is taken, so a later
    // change in the number of files written could come only from the query.
    GameSaver::Save();
    GameSaver::Flush();
    const auto written = GameSaver::FilesWritten();
    EXPECT_EQ(balls.GetLevelForBuy(), 0);
    const auto& counters = GameSaver::Save().BallsBuyCounter;
    ASSERT_EQ(counters.size(), 3u);
    EXPECT_EQ(counters[0].Level, 2);
    EXPECT_EQ(counters[2].Level, 0);
    GameSaver::Unload();
    EXPECT_EQ(GameSaver::FilesWritten(), written) << "a query never writes";
    EXPECT_TRUE(GameSaver::Save().BallsBuyCounter.empty()) << "counters at 0 live in memory only";
}

TEST_F(BallsContainerTest, PricesComeFromTheTableThenTheFormulaThenTheLastTablePrice) {
    struct Case {
        const char* formula;
        int exhaustedUpTo; // levels 0..exhaustedUpTo-1 have used their quota
        int expected;
    };
    // The table covers levels 0 and 1. With five levels used up the shop sells level 5, priced by
    // the formula at 100 + 5 * 50 = 350; with one used up it sells level 1 at the table's 150. "x"
    // cannot be calculated, so level 5 falls back to the last table price, 150.
    for (const Case& c : {Case{"100+{0}*50", 5, 350}, Case{"100+{0}*50", 1, 150}, Case{"x", 1, 150},
                          Case{"x", 5, 150}, Case{"{0}*1000", 3, 3000}}) {
        // The cases share asset names and one save. Counters left from the first case would keep
        // level 4 as the highest used up, and the next case would still sell level 5.
        engine::AssetDatabase::Clear();
        GameSaver::Save().BallsBuyCounter.clear();
        auto& balls =
            Load({1, 1, 1, 1, 1, 1, 1},
                 std::string(R"("_buyPrices": [100, 150], "_buyPriceFormula": ")") + c.formula + "\"");
        for (int l = 0; l < c.exhaustedUpTo; ++l)
            Bought(l, 1);
        // Drops anything logged during loading, so the count below covers the price query alone.
        log.Clear();
        EXPECT_EQ(balls.GetBuyPrice(), c.expected) << c.formula << " selling " << c.exhaustedUpTo;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << "the price fallback is silent";
    }
}

TEST_F(BallsContainerTest, NoPriceToFallBackOnRefusesTheSale) {
    auto& balls = Load({1, 1}, R"("_buyPriceFormula": "{0}/0")");
    EXPECT_TRUE(log.ContainsError("key '_buyPrices': is empty")) << "reported at load";
    // Far more coins than needed, so the refusal can only come from the missing price.
    Currency::SetValue(CurrencyType::Coins, 1000000);
    int level = 0;
    EXPECT_FALSE(balls.TryBuyBall(level));
    EXPECT_TRUE(log.ContainsError("Can't parse balls buy price"));
    EXPECT_EQ(Currency::GetValue(CurrencyType::Coins), 1000000);
}

TEST_F(BallsContainerTest, NotEnoughCoinsChangesNothingButRaisesTheNotice) {
    auto& balls = Load({10, 10}, R"("_buyPrices": [100])");
    Currency::SetValue(CurrencyType::Coins, 99);
    int notEnough = 0, changed = 0;
    auto a = Currency::onNotEnoughCurrency.SubscribeUnowned([&](CurrencyType) { ++notEnough; });
    auto b = Currency::onValueChanged.SubscribeUnowned([&](CurrencyType) { ++changed; });
    // Starts at a value the catalogue does not have, to show that a refused sale still reports the
    // level it was for.
    int level = 7;
    EXPECT_FALSE(balls.TryBuyBall(level));
    EXPECT_EQ(level, 0);
    EXPECT_EQ(notEnough, 1);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(Currency::GetValue(CurrencyType::Coins), 99);
    EXPECT_EQ(GameSaver::GetBallBuyCounter(0).Count, 0);

    Currency::SetValue(CurrencyType::Coins, 100);
    // Setting the coins can raise the event too, so the count restarts to cover the purchase
    // alone.
    changed = 0;
    EXPECT_TRUE(balls.TryBuyBall(level));
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(Currency::GetValue(CurrencyType::Coins), 0);
    EXPECT_EQ(GameSaver::GetBallBuyCounter(0).Count, 1);
    // The events are static and outlive the test, while the handlers hold references to its local
    // counters.
    Currency::onNotEnoughCurrency.Unsubscribe(a);
    Currency::onValueChanged.Unsubscribe(b);

    // The purchase reached the disk with the coins.
    GameSaver::Unload();
    EXPECT_EQ(GameSaver::GetBallBuyCounter(0).Count, 1);
    EXPECT_EQ(Currency::GetValue(CurrencyType::Coins), 0);
}

TEST_F(BallsContainerTest, FormulaLookupsAndTheirFallbacks) {
    auto& balls = Load({10, 10, 10, 10, 10});
    EXPECT_EQ(balls.GetSellPrice(0), 75);
    EXPECT_EQ(balls.GetSellPrice(3), 150);
    EXPECT_EQ(balls.GetHealth(0), 1.0f);
    EXPECT_EQ(balls.GetHealth(4), 5.0f);
    EXPECT_EQ(balls.GetDamage(4), 5.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

    engine::AssetDatabase::Clear();
    auto& broken =
        Load({10, 10}, R"("_sellPriceFormula": "a", "_healthFormula": "{0}+", "_damageFormula": "{0")");
    // Health 2 at level 1 shows that {0} here is the level plus one, whereas the buy price formula
    // takes the zero-based level.
    EXPECT_EQ(broken.GetHealth(1), 2.0f) << "a trailing operator is ignored";
    EXPECT_EQ(broken.GetSellPrice(1), 100);
    EXPECT_TRUE(log.ContainsError("Can't parse balls sell price"));
    EXPECT_EQ(broken.GetDamage(1), 1.0f) << "a malformed text falls back like any broken formula";
    EXPECT_TRUE(log.ContainsError("Can't parse balls damage"));
}

TEST_F(BallsContainerTest, VelocitySpreadsEvenlyFromMinToMax) {
    auto& balls = Load({10, 10, 10, 10, 10});
    EXPECT_EQ(balls.GetVelocity(0), 30.0f);
    // Level 2 of 0 to 4 is halfway: 30 + (40 - 30) * 2 / 4 = 35. Levels outside the catalogue take
    // the nearest end.
    EXPECT_EQ(balls.GetVelocity(2), 35.0f);
    EXPECT_EQ(balls.GetVelocity(4), 40.0f);
    EXPECT_EQ(balls.GetVelocity(9), 40.0f);
    EXPECT_EQ(balls.GetVelocity(-3), 30.0f);
    engine::AssetDatabase::Clear();
    // A single level leaves no steps to spread over, and dividing by the level count minus one
    // would divide by zero.
    EXPECT_EQ(Load({10}, R"("_velocityMinMax": [12, 20])").GetVelocity(0), 12.0f) << "one level: the minimum";
}

TEST_F(BallsContainerTest, ConfigLookupsClampAndLevelsAreFound) {
    auto& balls = Load({3, 4, 5});
    EXPECT_EQ(balls.BallsCount(), 3);
    EXPECT_TRUE(balls.IsMaxLevel(2));
    EXPECT_FALSE(balls.IsMaxLevel(1));
    EXPECT_EQ(balls.GetConfig(1).BuyCount(), 4);
    // Past the end the lookup gives the last config, whose quota is 5.
    EXPECT_EQ(balls.GetConfig(7).BuyCount(), 5);
    EXPECT_EQ(balls.GetLevel(balls.GetConfig(1)), 1);
    EXPECT_EQ(&balls.GetConfig(1), &engine::AssetDatabase::Load<BallConfig>("TestBall1"));
    // A config that is not in the catalogue has no level, which is reported as -1.
    BallConfig stranger;
    EXPECT_EQ(balls.GetLevel(stranger), -1);
    EXPECT_EQ(balls.GetConfig(0).VisualScale(), 1.0f);
    EXPECT_EQ(balls.GetConfig(0).Template().name, "Test/Ball");
}

// A stale or edited profile can hold balls at or past the last level: none of them merges into a level the
// catalogue does not have.
TEST_F(BallsContainerTest, LevelsAtOrPastTheLastAreMaxLevels) {
    auto& balls = Load({1, 1, 1});
    // The largest int matters because a check that added one to the level would overflow.
    for (int level : {2, 3, 40, std::numeric_limits<int>::max()})
        EXPECT_TRUE(balls.IsMaxLevel(level)) << level;
    for (int level : {0, 1})
        EXPECT_FALSE(balls.IsMaxLevel(level)) << level;
}

TEST_F(BallsContainerTest, ABuyCounterAtTheEndOfItsRangeStaysThere) {
    auto& balls = Load({10, 10});
    // One more sale must not overflow the count. A count that wrapped to a negative number would
    // make level 1 look unsold and send the shop back to level 0.
    Bought(1, std::numeric_limits<int>::max());
    Currency::SetValue(CurrencyType::Coins, 100000);
    int level = 0;
    ASSERT_TRUE(balls.TryBuyBall(level));
    EXPECT_EQ(level, 1);
    EXPECT_EQ(GameSaver::GetBallBuyCounter(1).Count, std::numeric_limits<int>::max());
    EXPECT_EQ(balls.GetLevelForBuy(), 1);
}

TEST_F(BallsContainerTest, LoadReportsBrokenFormulasWithFileAndKey) {
    // The raw string needs the `j` delimiter because the sell formula ends in a bracket and a
    // quote, which would close a plain one early. That formula fails only at the third level,
    // where {0} is 3 and the divisor is 0.
    Load({1, 1, 1},
         R"j("_buyPrices": [10], "_healthFormula": "{0}*hp", "_sellPriceFormula": "100/({0}-3)")j");
    EXPECT_TRUE(
        log.ContainsError("<text TestBalls>: key '_healthFormula': formula \"{0}*hp\" cannot be evaluated "
                          "for {0} = 1"));
    EXPECT_TRUE(log.ContainsError("key '_sellPriceFormula'"))
        << "the last level's sell price divides by zero";
    EXPECT_FALSE(log.ContainsError("_buyPriceFormula"));
}

TEST_F(BallsContainerTest, StructuralErrorsFailTheLoad) {
    // Unlike a broken formula, which is logged while the catalogue still loads, these throw: an
    // empty ball list, a missing template, an unregistered template name and an unknown ball.
    EXPECT_THROW(engine::AssetDatabase::LoadFromText<BallsContainer>("NoBalls", R"({"_balls": []})"),
                 engine::AssetError);
    EXPECT_THROW(
        engine::AssetDatabase::LoadFromText<BallConfig>("NoTemplate", R"({"VisualTemplate": "Test/Ball"})"),
        engine::AssetError);
    EXPECT_THROW(engine::AssetDatabase::LoadFromText<BallConfig>("Typo", R"({"Template": "Test/Bal"})"),
                 engine::AssetError);
    EXPECT_THROW(
        engine::AssetDatabase::LoadFromText<BallsContainer>("Missing", R"({"_balls": ["NoSuchBall"]})"),
        engine::AssetError);
}

TEST_F(BallsContainerTest, BindsItselfInAContext) {
    auto& balls = Load({1});
    engine::Context context;
    static_cast<engine::Installer&>(balls).InstallBindings(context);
    // Comparing addresses shows that the context hands out the loaded catalogue itself and not a
    // copy.
    EXPECT_EQ(&context.Resolve<BallsContainer>(), &balls);
}

} // namespace
