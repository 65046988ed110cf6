// The bonus launch goes along the reachable column with the most standing bottles; equal columns: the one
// nearest the middle; a column beyond reach is aimed at from the edge only when it is just past it.

#include <gtest/gtest.h>

#include "app/autoplay/BonusAim.h"

namespace {
TEST(BonusAim, AimsAtTheFullestReachableColumn) {
    struct Case {
        const char* name;
        std::vector<float> standing;
        float expected;
    };
    const std::vector<Case> cases = {
        {"nothing standing: the middle", {}, 0.0f},
        {"the fullest column", {-2, -2, -2, 1, 1, 3}, -2.0f},
        {"nearby X are one column", {1.0f, 1.1f, 0.95f, -2, -2}, 1.025f},
        {"ties go to the middle", {-2, -2, 1, 1}, 1.0f},
        {"a full column out of reach loses to a reachable one", {9, 9, 9, 9, 2}, 2.0f},
        {"only unreachable columns: the middle", {9, 9, -9}, 0.0f},
        {"just past the edge: aimed at from the edge", {3.1f, 3.1f, 0}, 3.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(BonusAim::Column(c.standing, -3.0f, 3.0f, 0.0f), c.expected) << c.name;
}
} // namespace
