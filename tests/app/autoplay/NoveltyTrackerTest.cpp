// What the report's `new` column names: a new best ball, each bottle level and kind the first time they
// stand, a board that grew a row (never the first board), a bonus field not played before, each only once in
// a session; a template's kind is its name without the level.

#include <gtest/gtest.h>

#include "app/autoplay/NoveltyTracker.h"

namespace {

TEST(NoveltyTracker, NamesWhatArrivesOnceAndInOrderOfKind) {
    using Sight = NoveltyTracker::Sight;
    const struct {
        Sight sight;
        const char* arrivals;
    } steps[] = {
        {{2, {1, 1, 2}, {"Bottle", "Flask"}, 2}, "ball 2; bottle 1; bottle 2; kind Bottle; kind Flask"},
        {{2, {2, 1}, {"Flask"}, 2}, ""},
        {{3, {3}, {"Bottle"}, 3}, "ball 3; bottle 3; row"},
        {{2, {1}, {"Bottle"}, 3}, ""},
        {{3, {9, 3}, {"Jug", "Bottle"}, 0}, "bottle 9; kind Jug"},
        {{5, {}, {}, 4}, "ball 5; row"},
        {{4, {9}, {"Jug"}, 2}, ""},
        {{5, {2}, {"Bottle"}, 0, "Wedge"}, "bonus layout"},
        {{5, {2}, {"Bottle"}, 0, "Wedge"}, ""},
        {{6, {2}, {"Jug"}, 0, "Wedge 2"}, "ball 6; bonus layout"},
    };
    NoveltyTracker tracker;
    int step = 0;
    for (const auto& s : steps)
        EXPECT_EQ(tracker.Arrivals(s.sight), s.arrivals) << "step " << step++;
}

TEST(NoveltyTracker, AKindIsTheTemplateNameWithoutItsLevel) {
    const std::pair<const char*, const char*> cases[] = {{"Jug_9", "Jug"},   {"Bottle_12", "Bottle"},
                                                         {"Crate", "Crate"}, {"Big_Vase_3", "Big_Vase"},
                                                         {"Vase_", "Vase_"}, {"Flask_2b", "Flask_2b"}};
    for (const auto& [name, kind] : cases)
        EXPECT_EQ(NoveltyTracker::KindOf(name), kind) << name;
}

} // namespace
