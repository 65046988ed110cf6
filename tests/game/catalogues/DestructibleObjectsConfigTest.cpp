/*
 * Checks the bottle catalogue: weighted random picks, lookups that clamp the level, formulas that
 * keep growing past the last bottle, and what happens to bad content. Load writes one bottle
 * config per level and then the catalogue listing them, and Draw tallies many picks from a freshly
 * seeded generator. Broken formulas are logged at load and replaced by a fixed value when used,
 * while structural mistakes throw. The random generator, like the asset cache, is shared state, so
 * Draw reseeds it on every call.
 */
#include "game/catalogues/DestructibleObjectsConfig.h"

#include <map>

#include "engine/core/Random.h"
#include "tests/game/catalogues/CatalogueFixture.h"

namespace {

// A fragment of JSON fields without braces, which Load places inside the object. The catalogue
// refuses to load without a reward formula, so formulas are supplied by default.
constexpr const char* kFormulas =
    R"("_healthFormula": "{0}*10", "_damageFormula": "{0}", "_rewardFormula": "{0}*5")";

class BottlesTest : public CatalogueFixture {
protected:
    /// One bottle level per entry of `levels`, each a JSON array of {"Weight", "Bottle"} pairs.
    DestructibleObjectsConfig& Load(const std::vector<std::string>& levels,
                                    const std::string& formulas = kFormulas) {
        std::string names;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            const std::string name = "TestBottle" + std::to_string(i);
            // The fixture registers three bottle models, so the index stops at 2 and a fourth
            // level reuses the last one. The scale is level + 1, which lets a test tell from it
            // which level a lookup used.
            engine::AssetDatabase::LoadFromText<BottleConfig>(
                name, "{\"Model\": \"Test/BottleModel" + std::to_string(std::min<std::size_t>(i, 2)) +
                          "\", \"ModelScale\": " + std::to_string(1 + i) + ", \"Bottles\": " + levels[i] +
                          "}");
            names += (i ? ", \"" : "\"") + name + "\"";
        }
        return engine::AssetDatabase::LoadFromText<DestructibleObjectsConfig>(
            "TestBottles", "{" + formulas + ", \"_bottles\": [" + names + "]}");
    }
    /// How often each template is drawn in `draws` picks of `level`.
    static std::map<std::string, int> Draw(const DestructibleObjectsConfig& config, int level, int draws) {
        // A fixed seed makes the tallies repeatable, so the tolerance checks give the same result
        // on each run and two equal calls can be compared directly.
        engine::Random::InitState(20261222);
        std::map<std::string, int> seen;
        for (int i = 0; i < draws; ++i)
            ++seen[config.GetObject(level).name];
        return seen;
    }
};

TEST_F(BottlesTest, WeightedPickFollowsTheRoundedUpWeights) {
    // Weights are rounded up to whole numbers before the draw. In the last level 0.3, 1.5 and 2.1
    // become 1, 2 and 3, giving shares of 1/6, 2/6 and 3/6; unrounded, the first share would be
    // about 0.08, well outside the tolerance. A weight of 0 stays 0.
    auto& config =
        Load({R"([{"Weight": 1, "Bottle": "Test/BottleA"}, {"Weight": 3, "Bottle": "Test/BottleB"}])",
              R"([{"Weight": 0.5, "Bottle": "Test/BottleA"}, {"Weight": 0.5, "Bottle": "Test/BottleB"}])",
              R"([{"Weight": 0, "Bottle": "Test/BottleA"}, {"Weight": 2, "Bottle": "Test/BottleB"}])",
              R"([{"Weight": 0.3, "Bottle": "Test/BottleA"}, {"Weight": 1.5, "Bottle": "Test/BottleB"},
                             {"Weight": 2.1, "Bottle": "Test/BottleC"}])"});
    constexpr int n = 20000;
    // With 20000 draws one standard deviation is at most 0.35% of the draws; allow about four.
    auto share = [](int count) { return static_cast<double>(count) / n; };
    auto a = Draw(config, 0, n);
    EXPECT_NEAR(share(a["Test/BottleA"]), 0.25, 0.015);
    EXPECT_NEAR(share(a["Test/BottleB"]), 0.75, 0.015);
    auto b = Draw(config, 1, n);
    EXPECT_NEAR(share(b["Test/BottleA"]), 0.5, 0.015);
    auto c = Draw(config, 2, n);
    EXPECT_EQ(c["Test/BottleB"], n) << "a weight of 0 is never drawn";
    auto d = Draw(config, 3, n);
    EXPECT_NEAR(share(d["Test/BottleA"]), 1.0 / 6, 0.015);
    EXPECT_NEAR(share(d["Test/BottleB"]), 2.0 / 6, 0.015);
    EXPECT_NEAR(share(d["Test/BottleC"]), 3.0 / 6, 0.015);
    EXPECT_EQ(Draw(config, 3, 50), Draw(config, 3, 50)) << "the same seed draws the same bottles";
    // Level 9 clamps to level 3, where BottleC holds half of the rounded weight.
    auto past = Draw(config, 9, n);
    EXPECT_NEAR(share(past["Test/BottleC"]), 0.5, 0.015) << "levels past the end use the last level";
}

TEST_F(BottlesTest, LookupsByLevelClamp) {
    auto& config = Load({R"([{"Bottle": "Test/BottleA"}])", R"([{"Bottle": "Test/BottleA"}])",
                         R"([{"Bottle": "Test/BottleA"}])"});
    EXPECT_EQ(config.BottlesCount(), 3);
    EXPECT_EQ(config.GetModel(-1).name, "Test/BottleModel0");
    EXPECT_EQ(config.GetModel(1).name, "Test/BottleModel1");
    // Level 8 in a catalogue of three clamps to index 2, and a negative level clamps to 0.
    EXPECT_EQ(config.GetModel(3 + 5).name, "Test/BottleModel2");
    EXPECT_EQ(config.GetModelScale(-4), 1.0f);
    EXPECT_EQ(config.GetModelScale(99), 3.0f);
    // The maximum level is the bottle count, one past the last index, so level 2 of three bottles
    // is not yet the maximum.
    EXPECT_FALSE(config.IsMaxLevel(2));
    EXPECT_TRUE(config.IsMaxLevel(3));
}

TEST_F(BottlesTest, FormulasTakeLevelPlusOneBeyondTheCatalogue) {
    auto& config = Load({R"([{"Bottle": "Test/BottleA"}])", R"([{"Bottle": "Test/BottleA"}])"});
    EXPECT_EQ(config.GetHealth(0), 10.0f);
    // Formulas do not clamp as the model lookups do. With two bottles, level 2 still evaluates {0}
    // = 3 and gives 3*10 = 30, and the reward at level 4 is 5*5 = 25.
    EXPECT_EQ(config.GetHealth(config.BottlesCount()), 30.0f);
    EXPECT_EQ(config.GetDamage(1), 2.0f);
    EXPECT_EQ(config.GetReward(4), 25);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(BottlesTest, BrokenFormulasAreReportedAtLoadAndFallBack) {
    // Loading tries each formula one level past the end, so a single bottle is checked with {0} =
    // 1 and {0} = 2. The damage formula gives 5/(2-1) = 5 for the first and divides by zero for
    // the second.
    auto& config =
        Load({R"([{"Bottle": "Test/BottleA"}])"},
             R"j("_healthFormula": "hp", "_damageFormula": "5/(2-{0})", "_rewardFormula": "{x}")j");
    EXPECT_TRUE(log.ContainsError("key '_healthFormula'"));
    EXPECT_TRUE(log.ContainsError("key '_damageFormula'"))
        << "level 1, the one past the end, divides by zero";
    EXPECT_TRUE(log.ContainsError("key '_rewardFormula'"));
    // Clears the load reports, so the errors expected below must come from the lookups.
    log.Clear();
    EXPECT_EQ(config.GetHealth(0), 1.0f);
    EXPECT_TRUE(log.ContainsError("Can't parse destructible object health"));
    EXPECT_EQ(config.GetDamage(0), 5.0f);
    // The fallback applies per evaluation: level 0 keeps its computed 5 while level 1 gets 1.
    EXPECT_EQ(config.GetDamage(1), 1.0f);
    EXPECT_TRUE(log.ContainsError("Can't parse destructible object damage"));
    EXPECT_EQ(config.GetReward(0), 10);
    EXPECT_TRUE(log.ContainsError("Can't parse destructible object reward"));
}

TEST_F(BottlesTest, StructuralErrorsFailTheLoad) {
    // A level needs at least one bottle that can be drawn, so a total weight of zero is as invalid
    // as an empty list.
    EXPECT_THROW(Load({R"([{"Weight": 0, "Bottle": "Test/BottleA"}])"}), engine::AssetError);
    // Each attempt reuses the same asset names, so the cache is emptied in between.
    engine::AssetDatabase::Clear();
    EXPECT_THROW(Load({R"([])"}), engine::AssetError);
    engine::AssetDatabase::Clear();
    EXPECT_THROW(Load({R"([{"Weight": -1, "Bottle": "Test/BottleA"}, {"Bottle": "Test/BottleB"}])"}),
                 engine::AssetError);
    engine::AssetDatabase::Clear();
    // 3e9 is above 2147483647, the largest 32-bit int.
    EXPECT_THROW(Load({R"([{"Weight": 3e9, "Bottle": "Test/BottleA"}])"}), engine::AssetError);
    engine::AssetDatabase::Clear();
    EXPECT_THROW(Load({R"([{"Bottle": "Test/BottleA"}])"}, R"("_healthFormula": "1", "_damageFormula": "1")"),
                 engine::AssetError)
        << "the reward formula must be written";
    engine::AssetDatabase::Clear();
    EXPECT_THROW(engine::AssetDatabase::LoadFromText<DestructibleObjectsConfig>(
                     "Empty", std::string("{") + kFormulas + ", \"_bottles\": []}"),
                 engine::AssetError);
}

} // namespace
