// The catalogues shipped in assets/config load without a single error, every formula holds for every level
// the game can meet, and the first tuning keeps the promises written in assets/config/README.md.

#include <cmath>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "game/catalogues/BallsContainer.h"
#include "game/catalogues/DestructibleObjectsConfig.h"
#include "game/catalogues/LevelsContainer.h"
#include "tests/game/catalogues/ShippedCatalogueFixture.h"
#include "tests/support/ShippedAssetPatch.h"

namespace {

class ShippedContent : public ShippedCatalogueFixture {};

TEST_F(ShippedContent, LoadsAndValidatesWithoutErrors) {
    auto& balls = engine::AssetDatabase::Load<BallsContainer>("BallsContainer");
    auto& bottles = engine::AssetDatabase::Load<DestructibleObjectsConfig>("DestructibleObjectsConfig");
    auto& levels = engine::AssetDatabase::Load<LevelsContainer>("LevelsContainer");
    for (const auto& e : log.Entries())
        ADD_FAILURE() << e.message;

    EXPECT_EQ(balls.BallsCount(), 24);
    EXPECT_EQ(bottles.BottlesCount(), 16);
    EXPECT_GE(levels.LevelsConfigsCount(), 5);
    EXPECT_FALSE(balls.BuyPrices().empty());
    EXPECT_TRUE(std::filesystem::exists(engine::AssetDatabase::FileOf("Resources", "GameSaverSettings")));
}

TEST_F(ShippedContent, EconomyRisesMonotonically) {
    auto& balls = engine::AssetDatabase::Load<BallsContainer>("BallsContainer");
    auto& bottles = engine::AssetDatabase::Load<DestructibleObjectsConfig>("DestructibleObjectsConfig");
    for (int level = 1; level < balls.BallsCount(); ++level) {
        EXPECT_GT(balls.GetHealth(level), balls.GetHealth(level - 1));
        EXPECT_GT(balls.GetDamage(level), balls.GetDamage(level - 1));
        EXPECT_GE(balls.GetVelocity(level), balls.GetVelocity(level - 1));
        // Selling never pays more than buying the same level costs.
        int price = 0;
        const int buy = level < static_cast<int>(balls.BuyPrices().size())
                            ? balls.BuyPrices()[static_cast<std::size_t>(level)]
                            : (balls.BuyPriceFormula().TryCalculate(price, level), price);
        EXPECT_LE(balls.GetSellPrice(level), buy) << level;
    }
    for (int level = 1; level <= bottles.BottlesCount(); ++level) {
        EXPECT_GT(bottles.GetHealth(level), bottles.GetHealth(level - 1));
        EXPECT_GE(bottles.GetReward(level), bottles.GetReward(level - 1));
        EXPECT_GT(bottles.GetReward(level - 1), 0);
    }
}

// A ball of the lowest level, alone in any lane of the first level, clears the whole lane and reaches the
// chest. Bounded without the line generator: the lane's bottles add up to at most its budget and each is at
// least a lowest-level bottle, so none is stronger than the budget less the other bottles at their weakest;
// each bottle costs the ball its returned damage once per hit it takes to break.
TEST_F(ShippedContent, ALowestLevelBallWinsTheFirstLevel) {
    auto& balls = engine::AssetDatabase::Load<BallsContainer>("BallsContainer");
    auto& bottles = engine::AssetDatabase::Load<DestructibleObjectsConfig>("DestructibleObjectsConfig");
    auto& levels = engine::AssetDatabase::Load<LevelsContainer>("LevelsContainer");
    ASSERT_EQ(GameSaver::Save().LevelProgress.LevelNumber(), 0);
    const LevelData& first = levels.GetLevelConfig();
    EXPECT_EQ(first.EasyLinesCount(), 4) << "every lane of the first level is easy";
    const double budget = levels.GetLineHealth();
    const int slots = first.ObjectsCountAtLine() - first.GiftsCount();
    ASSERT_LE(bottles.GetHealth(0) * first.ObjectsCountAtLine(), budget)
        << "the lowest bottle fits every slot";
    const double strongest = budget - (slots - 1) * static_cast<double>(bottles.GetHealth(0));
    const double damage = balls.GetDamage(0);

    double worstPerHealth = 0;
    for (int b = 0; b <= bottles.BottlesCount() && bottles.GetHealth(b) <= strongest; ++b) {
        const double hits = std::ceil(bottles.GetHealth(b) / damage);
        worstPerHealth = std::max(worstPerHealth, hits * bottles.GetDamage(b) / bottles.GetHealth(b));
    }
    const double worstTaken = worstPerHealth * budget;
    EXPECT_LT(worstTaken, balls.GetHealth(0))
        << "budget " << budget << ", ball health " << balls.GetHealth(0);
}

// A value that loads without complaint yet cannot be meant (an invisible or inside-out ball, a quota the shop
// passes by, a formula that is 0 for every level) is refused with the key, as the structural errors are.
TEST_F(ShippedContent, BadCatalogueValuesAreRefusedNamingTheKey) {
    using testing_support::ExpectEachEditRefused;
    ExpectEachEditRefused<BallConfig>("config/BallConfig_1.json",
                                      {
                                          {R"({"VisualScale":-1})", "VisualScale"},
                                          {R"({"VisualScale":-0.0})", "VisualScale"},
                                          {R"({"VisualScale":0})", "VisualScale"},
                                          {R"({"BuyCount":-3})", "BuyCount"},
                                          {R"({"BuyCount":-0})", "BuyCount"},
                                          {R"({"BuyCount":-0.0})", "BuyCount"},
                                      });
    ExpectEachEditRefused<BallsContainer>("config/BallsContainer.json",
                                          {
                                              {R"({"_healthFormula":""})", "_healthFormula"},
                                              {R"({"_damageFormula":"  "})", "_damageFormula"},
                                              {R"({"_sellPriceFormula":"{5}*2"})", "_sellPriceFormula"},
                                              {R"({"_buyPriceFormula":"{0}+{1}"})", "_buyPriceFormula"},
                                          });
    ExpectEachEditRefused<DestructibleObjectsConfig>("config/DestructibleObjectsConfig.json",
                                                     {
                                                         {R"({"_healthFormula":""})", "_healthFormula"},
                                                         {R"({"_rewardFormula":"{5}*2"})", "_rewardFormula"},
                                                     });
    ExpectEachEditRefused<LevelsContainer>("config/LevelsContainer.json",
                                           {
                                               {R"({"_lineHealthFormula":"-"})", "_lineHealthFormula"},
                                               {R"({"_lineHealthFormula":"50*{3}"})", "_lineHealthFormula"},
                                           });
    // The edges stay fine: the smallest quota, a tiny scale, literal braces are no placeholder (they fail
    // to evaluate, which is reported, not refused).
    EXPECT_NO_THROW(engine::AssetDatabase::LoadFromText<BallConfig>(
        "EdgeBall", testing_support::ShippedAssetWith("config/BallConfig_1.json",
                                                      R"({"BuyCount":1,"VisualScale":0.001})")));
    EXPECT_NO_THROW(engine::AssetDatabase::LoadFromText<BallsContainer>(
        "EdgeBalls",
        testing_support::ShippedAssetWith("config/BallsContainer.json", R"({"_healthFormula":"{{5}}"})")));
}

} // namespace
