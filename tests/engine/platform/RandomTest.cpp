/*
 * Checks that reseeding the engine's generator replays its sequence and that the integer and float
 * ranges respect their bounds.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Random.h"

using engine::Random;

TEST(Random, SeedReplaysTheSameSequence) {
    Random::InitState(42);
    std::vector<float> a;
    for (int i = 0; i < 20; ++i)
        a.push_back(Random::Value());
    Random::InitState(42);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Random::Value(), a[i]);
}

TEST(Random, RangesAndBounds) {
    Random::InitState(7);
    std::map<int, int> counts;
    for (int i = 0; i < 60000; ++i) {
        int v = Random::Range(2, 5);
        ASSERT_GE(v, 2);
        ASSERT_LT(v, 5) << "upper bound is exclusive";
        ++counts[v];
    }
    // Three values share 60000 draws, so each expects 20000; one standard deviation is about 115,
    // so 600 leaves over five.
    for (auto& [v, n] : counts)
        EXPECT_NEAR(n, 20000, 600) << v;
    EXPECT_EQ(Random::Range(3, 3), 3);
    // A reversed range returns its first argument.
    EXPECT_EQ(Random::Range(5, 1), 5);
    for (int i = 0; i < 1000; ++i) {
        float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
        float u = Random::Value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}
