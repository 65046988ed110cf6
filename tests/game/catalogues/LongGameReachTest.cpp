// The shipped catalogues carry a player through the long game: within the first 500 levels the line
// generator stands every bottle level and so every kind its configurations list, and the rewards of those
// lines alone carry the shop to its last ball level: every quota below it and the first ball of it. Played on
// the real generator with the shipped formulas, over every normal level of 500 (a bonus level every sixth), a
// few seeds each.

#include <map>
#include <set>
#include <string>

#include "engine/core/Random.h"
#include "game/catalogues/BallsContainer.h"
#include "game/catalogues/DestructibleObjectsConfig.h"
#include "game/catalogues/LevelsContainer.h"
#include "game/run/LinePlanner.h"
#include "game/save/GameSaver.h"
#include "game/scenes/game/GameSceneConfig.h"
#include "game/scenes/game/GameSceneLinesConfig.h"
#include "tests/game/catalogues/ShippedCatalogueFixture.h"

namespace {

constexpr int kLevels = 500;

class LongGameReach : public ShippedCatalogueFixture {
protected:
    struct Reached {
        /// First normal level (zero-based) at which each bottle level (zero-based) stood.
        std::map<int, int> bottleAt;
        /// Coins the easy lines of every normal level paid, all of them broken.
        double coins = 0;
    };

    /// Every normal level of the first kLevels levels, its lines built as the game builds them; every line
    /// is taken as easy, the weaker lines a player breaks first.
    Reached Play(std::uint64_t seed) {
        auto& levels = engine::AssetDatabase::Load<LevelsContainer>("LevelsContainer");
        auto& bottles = engine::AssetDatabase::Load<DestructibleObjectsConfig>("DestructibleObjectsConfig");
        const int rounds =
            engine::AssetDatabase::Load<GameSceneConfig>(GameSceneConfig::kAssetName).GetLines().fixingCount;
        const LinePlanner::Catalogue catalogue{
            .health = [&bottles](int level) { return bottles.GetHealth(level); },
            .bottlesCount = bottles.BottlesCount()};
        engine::Random::InitState(seed);
        Reached reached;
        const int normalLevels = kLevels - kLevels / 6;
        for (int normal = 0; normal < normalLevels; ++normal) {
            GameSaver::Save().LevelProgress.Index = normal;
            GameSaver::Save().LevelProgress.BonusIndex = 0;
            const LevelData& data = levels.LevelConfigAt(normal % levels.LevelsConfigsCount());
            for (int line = 0; line < 4; ++line)
                for (const DestructibleObjectData& entry : LinePlanner::GenerateLine(
                         levels.GetLineHealth(), 0, data.ObjectsCountAtLine(), rounds, catalogue)) {
                    reached.bottleAt.emplace(entry.Level, normal);
                    reached.coins += bottles.GetReward(entry.Level);
                }
        }
        return reached;
    }
};

TEST_F(LongGameReach, EveryBottleLevelAndKindStandsWithinFiveHundredLevels) {
    auto& bottles = engine::AssetDatabase::Load<DestructibleObjectsConfig>("DestructibleObjectsConfig");
    ASSERT_EQ(bottles.BottlesCount(), 16);
    for (const std::uint64_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        const Reached reached = Play(seed);
        std::set<std::string> kinds;
        for (int level = 0; level < bottles.BottlesCount(); ++level) {
            EXPECT_TRUE(reached.bottleAt.contains(level)) << "bottle " << level + 1 << " never stands";
            if (!reached.bottleAt.contains(level)) continue;
            for (const auto& pair : bottles.GetConfig(level).Bottles())
                if (pair.Weight > 0) kinds.insert(pair.Bottle.name.substr(0, pair.Bottle.name.rfind('_')));
        }
        EXPECT_EQ(kinds, (std::set<std::string>{"Bottle", "Crate", "Flask", "Jug", "Vase"}));
        // The last level arrives late, not by the first hundred levels: the long game keeps something back.
        if (reached.bottleAt.contains(bottles.BottlesCount() - 1)) {
            EXPECT_GT(reached.bottleAt.at(bottles.BottlesCount() - 1), 200);
        }
    }
}

TEST_F(LongGameReach, TheLinesOfFiveHundredLevelsCarryTheShopToItsLastBall) {
    auto& balls = engine::AssetDatabase::Load<BallsContainer>("BallsContainer");
    ASSERT_EQ(balls.BallsCount(), 24);
    double shop = 0;
    for (int level = 0; level < balls.BallsCount(); ++level) {
        int price = 0;
        if (level < static_cast<int>(balls.BuyPrices().size()))
            price = balls.BuyPrices()[static_cast<std::size_t>(level)];
        else {
            ASSERT_TRUE(balls.BuyPriceFormula().TryCalculate(price, level))
                << "the price of ball " << level + 1;
        }
        EXPECT_GT(price, 0) << "ball " << level + 1;
        const bool last = level + 1 == balls.BallsCount();
        shop += static_cast<double>(price) * (last ? 1 : balls.GetConfig(level).BuyCount());
    }
    for (const std::uint64_t seed : {1u, 2u, 3u})
        EXPECT_GT(Play(seed).coins, shop) << "seed " << seed;
}

} // namespace
