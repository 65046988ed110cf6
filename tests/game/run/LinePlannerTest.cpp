#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "engine/core/Random.h"
#include "game/run/LinePlanner.h"

namespace {

LinePlanner::Catalogue Catalogue(std::vector<float> health) {
    const int count = static_cast<int>(health.size());
    // Past the last entry the health keeps growing as the catalogue's formula would.
    return {.health =
                [health](int level) {
                    return level < static_cast<int>(health.size()) ? health[static_cast<std::size_t>(level)]
                                                                   : health.back() * 2.0f;
                },
            .bottlesCount = count};
}

std::vector<int> Levels(const std::vector<DestructibleObjectData>& line) {
    std::vector<int> levels;
    for (const auto& entry : line)
        levels.push_back(entry.Level);
    return levels;
}

float Spent(const std::vector<DestructibleObjectData>& line, const LinePlanner::Catalogue& catalogue) {
    float sum = 0;
    for (const auto& entry : line)
        if (entry.Type == DestructibleObjectType::Bottle) sum += catalogue.health(entry.Level);
    return sum;
}

} // namespace

TEST(LinePlannerTest, ObjectsAndTheFinishStandAlongZ) {
    struct Case {
        float start, step;
        int count;
        float offset;
        std::vector<float> objects;
        float finish;
    };
    for (const Case& c :
         {Case{-5, 5, 5, 10, {-5, 0, 5, 10, 15}, 25}, Case{0, 2.5f, 4, 1, {0, 2.5f, 5, 7.5f}, 8.5f},
          Case{-5, 5, 7, 10, {-5, 0, 5, 10, 15, 20, 25}, 35}}) {
        for (int i = 0; i < c.count; ++i)
            EXPECT_FLOAT_EQ(LinePlanner::ObjectZ(c.start, c.step, i), c.objects[static_cast<std::size_t>(i)]);
        EXPECT_FLOAT_EQ(LinePlanner::FinishZ(c.start, c.step, c.count, c.offset), c.finish);
    }
}

// Equal shares: each slot gets the remaining budget over the remaining slots, and picks among the levels
// whose health fits that share.
TEST(LinePlannerTest, EqualSharesChooseLevelsThatFitTheBudget) {
    struct Case {
        std::vector<float> health;
        float budget;
        int count;
        std::vector<int> levels;
    };
    for (const Case& c : {
             // Every share is exactly 10: five level-0 bottles, nothing left to raise.
             Case{{10, 20, 40}, 50, 5, {0, 0, 0, 0, 0}},
             // Not even level 0 fits: level 0 all the same.
             Case{{10, 20, 40}, 5, 4, {0, 0, 0, 0}},
             // Only the strongest level fits every share, and nothing remains.
             Case{{1000, 1000, 40}, 160, 4, {0, 0, 0, 0}},
         }) {
        engine::Random::InitState(7);
        const auto catalogue = Catalogue(c.health);
        const auto line = LinePlanner::GenerateLine(c.budget, 0, c.count, 20, catalogue);
        EXPECT_EQ(Levels(line), c.levels) << "budget " << c.budget;
    }
    // Whatever the draws, a line never spends more than its budget when level 0 fits.
    const auto catalogue = Catalogue({10, 18, 32.4f, 58.3f, 105});
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        engine::Random::InitState(seed);
        for (const float budget : {50.0f, 137.0f, 600.0f}) {
            const auto line = LinePlanner::GenerateLine(budget, 0, 5, 20, catalogue);
            ASSERT_EQ(line.size(), 5u);
            EXPECT_LE(Spent(line, catalogue), budget + 1e-3f) << "seed " << seed;
            EXPECT_TRUE(std::is_sorted(line.begin(), line.end(),
                                       [](const auto& a, const auto& b) { return a.Level < b.Level; }));
        }
    }
}

TEST(LinePlannerTest, TheRaisingPassSpendsTheRestFromTheLastEntryBackwards) {
    struct Case {
        std::vector<int> levels;
        float remaining;
        int rounds;
        std::vector<int> raised;
        float left;
    };
    for (const Case& c : {
             // 5 + 10 - 12 = 3 for the last, 1 for the middle; the first cannot go (1 + 10 - 12 is not above
             // 0).
             Case{{0, 0, 0}, 5, 20, {0, 1, 1}, 1},
             // Nothing remains: nothing moves.
             Case{{0, 0, 0}, 0, 20, {0, 0, 0}, 0},
             // No rounds: nothing moves.
             Case{{0, 0, 0}, 5, 0, {0, 0, 0}, 5},
             // A bottle at the last level (2 of 0..2) may still rise once, to the level past it (health 28).
             Case{{2}, 20, 20, {3}, 6},
             // Past the last level nothing rises further.
             Case{{3}, 100, 20, {3}, 100},
         }) {
        std::vector<DestructibleObjectData> entries;
        for (const int level : c.levels)
            entries.emplace_back(DestructibleObjectType::Bottle, level);
        const float left = LinePlanner::RaiseLevels(entries, c.remaining, c.rounds, Catalogue({10, 12, 14}));
        EXPECT_EQ(Levels(entries), c.raised);
        EXPECT_FLOAT_EQ(left, c.left);
    }
}

TEST(LinePlannerTest, AGiftGivesItsBottlesHealthBackToTheRaisingPass) {
    // Five level-0 bottles fill 50 exactly; a gift takes one slot and gives 10 back, which the pass spends
    // on the entries from the last one backwards. With 10, 20: 10 + 10 - 20 = 0 is not above 0, nothing
    // rises. With 10, 15: the last rises (5 remain), then 5 + 10 - 15 = 0 stops every other.
    struct Case {
        std::vector<float> health;
        std::vector<int> levels;
    };
    for (const Case& c : {Case{{10, 20, 40}, {0, 0, 0, 0, 0}}, Case{{10, 15, 40}, {0, 0, 0, 0, 1}}}) {
        engine::Random::InitState(3);
        const auto catalogue = Catalogue(c.health);
        const auto line = LinePlanner::GenerateLine(50, 1, 5, 20, catalogue);
        ASSERT_EQ(line.size(), 5u);
        EXPECT_EQ(std::count_if(line.begin(), line.end(),
                                [](const auto& e) { return e.Type == DestructibleObjectType::Gift; }),
                  1);
        EXPECT_EQ(Levels(line), c.levels);
    }
    // As many gifts as slots: every slot a gift, and never more.
    engine::Random::InitState(5);
    const auto line = LinePlanner::GenerateLine(50, 7, 5, 20, Catalogue({10, 20}));
    for (const auto& entry : line)
        EXPECT_EQ(entry.Type, DestructibleObjectType::Gift);
}

TEST(LinePlannerTest, BudgetsMakeTheChosenLinesEasyAndTheOthersByChance) {
    struct Case {
        int lines, easy;
        float chance;
        int expectedEasy; // -1: depends on the draws
    };
    for (const Case& c :
         {Case{4, 4, 0, 4}, Case{4, 2, 1, 4}, Case{4, 2, 0, 2}, Case{4, 0, 0, 0}, Case{3, 5, 0, 3}}) {
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            engine::Random::InitState(seed);
            const auto budgets = LinePlanner::Budgets(c.lines, c.easy, c.chance, 100, 2.5f);
            ASSERT_EQ(budgets.size(), static_cast<std::size_t>(c.lines));
            int easy = 0;
            for (const float b : budgets) {
                EXPECT_TRUE(b == 100 || b == 250) << b;
                easy += b == 100;
            }
            EXPECT_EQ(easy, c.expectedEasy)
                << c.lines << " lines, " << c.easy << " easy, chance " << c.chance;
        }
    }
}

TEST(LinePlannerTest, GiftsAreSpreadOverTheLines) {
    engine::Random::InitState(11);
    for (const int gifts : {0, 1, 3, 9}) {
        const auto counts = LinePlanner::SpreadGifts(gifts, 4);
        ASSERT_EQ(counts.size(), 4u);
        EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0), gifts);
    }
}
