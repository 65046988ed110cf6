// The chest's reward draw: lots in proportion to their weights, each formula evaluated with the level
// number, a negative result raised to 0, a result past the ball catalogue clamped to its last level, and a
// formula that cannot be evaluated giving 0; a chest opened twice gives its reward once and ends both balls.

#include <gtest/gtest.h>

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/di/Instantiator.h"
#include "engine/physics/Rigidbody.h"
#include "game/run/Chest.h"
#include "tests/game/run/RunTrackFixture.h"

using run_test::RunTrackTest;

namespace {

// Builds a chest in code from a list of formulas with weights and asks it for reward levels,
// directly or by opening it with balls. Lot makes one entry and MakeChest configures the chest
// before injecting its dependencies. The track is loaded first in each test, since the result is
// limited by the ball catalogue that comes with it.
class ChestRewardTest : public RunTrackTest {
protected:
    Chest& MakeChest(std::vector<FormulaAndWeight> formulas) {
        auto& object = engine::SceneObject::Create("Chest");
        auto& chest = object.AddComponent<Chest>();
        chest.Configure({.formulas = std::move(formulas)});
        engine::Instantiator::InjectHierarchy(object);
        return chest;
    }
    static FormulaAndWeight Lot(const char* formula, int weight) {
        return {Gearbox::Formula::Formula<int>(formula), weight};
    }
};

TEST_F(ChestRewardTest, LotsAreDrawnInProportionToTheirWeights) {
    LoadTrack();
    // The weights add up to 4, so the expected shares are 3/4 and 1/4. Constant formulas make the
    // returned level tell which lot was drawn.
    Chest& chest = MakeChest({Lot("1", 3), Lot("2", 1), Lot("3", 0)});
    std::map<int, int> drawn;
    // A fixed seed makes the draws repeatable. With 4000 of them the spread of a share is about
    // 0.007, well inside the 0.03 allowed.
    engine::Random::InitState(7);
    for (int i = 0; i < 4000; ++i)
        ++drawn[chest.RewardLevel(0)];
    EXPECT_NEAR(drawn[1] / 4000.0, 0.75, 0.03);
    EXPECT_NEAR(drawn[2] / 4000.0, 0.25, 0.03);
    // Uses count because indexing the map would insert the missing entry.
    EXPECT_EQ(drawn.count(3), 0u) << "a lot of weight 0 is never drawn";
}

struct LevelCase {
    const char* name;
    const char* formula;
    int levelNumber;
    int expected;
};

class ChestRewardLevelTest : public ChestRewardTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(ChestRewardLevelTest, FormulaOfTheLevelNumberRaisedToZeroAndClampedToTheCatalogue) {
    const LevelCase c = GetParam();
    LoadTrack();
    Chest& chest = MakeChest({Lot(c.formula, 1)});
    // A negative expectation stands for the last catalogue level, whose number is known only once
    // the track is loaded. For "{0}*10" at level 9 the formula gives 90, which is cut to
    // BallsCount() - 1.
    const int expected = c.expected < 0 ? balls->BallsCount() - 1 : c.expected;
    EXPECT_EQ(chest.RewardLevel(c.levelNumber), expected);
}

INSTANTIATE_TEST_SUITE_P(Levels, ChestRewardLevelTest,
                         ::testing::Values(LevelCase{"LevelNumberItself", "{0}", 7, 7},
                                           LevelCase{"NegativeGivesZero", "-2", 3, 0},
                                           LevelCase{"PastTheCatalogueGivesTheLastLevel", "{0}*10", 9, -1},
                                           LevelCase{"UnevaluableGivesZero", "{0}/0", 5, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChestRewardTest, TheFirstBallOpensItTheRewardIsGivenOnceAndEveryBallEnds) {
    LoadTrack();
    Chest& chest = MakeChest({Lot("2", 1)});
    int opened = 0;
    Chest::onOpened.Subscribe(chest, [&] { ++opened; });
    int collected = 0;
    // The event carries the evaluated level, here 2 from the constant formula.
    chest.onBallCollected.Subscribe(chest, [&](int level) {
        ++collected;
        EXPECT_EQ(level, 2);
    });
    BallEntity& first = Launch({0, 0.5f, 0});
    BallEntity& second = Launch({1, 0.5f, 0});
    chest.Open(first);
    // The second call must neither raise the opened event nor give a reward, yet it still has to
    // end its ball.
    chest.Open(second);
    App().Step();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(collected, 1) << "shown at once without a cap to open";
    EXPECT_TRUE(first.IsDead());
    EXPECT_TRUE(second.IsDead());
    EXPECT_TRUE(chest.RewardGiven());
}

} // namespace
