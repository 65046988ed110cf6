/*
 * Checks helpers that pick an element by key, draw at random, shuffle, take distinct random
 * subsets and switch scene objects on or off. The random tests seed the engine's shared generator
 * first, which makes their statistical bounds repeatable and lets a sequence be replayed. Empty
 * input is treated differently by helper: MaxBy and GetRandom throw std::out_of_range, while
 * Shuffle and SetActive accept it and do nothing.
 */
#include "Gearbox/Utilities/CollectionsUtilities.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "tests/support/TestApp.h"

using Gearbox::Utilities::CollectionsUtilities;

namespace {

struct Item {
    std::string name;
    float key;
};

TEST(CollectionsUtilities, MaxByAndMinByKeepTheEarliestOfEqualKeys) {
    const std::vector<Item> items = {{"a", 3}, {"b", 7}, {"c", 7}, {"d", 1}};
    int calls = 0;
    // The counter is captured by reference and grows over all calls in this test, so it is checked
    // right after the first MaxBy, before MinBy adds its own.
    auto key = [&calls](const Item& i) {
        ++calls;
        return i.key;
    };
    // b and c tie at 7 and the earlier one wins, so a later equal key must not replace the current
    // best.
    EXPECT_EQ(CollectionsUtilities::MaxBy(items, key).name, "b");
    EXPECT_EQ(calls, 4) << "the key is computed once per element";
    const std::vector<Item> low = {{"x", 2}, {"y", 1}, {"z", 1}};
    EXPECT_EQ(CollectionsUtilities::MinBy(low, key).name, "y");
    // A reference into the vector comes back, so it is valid only as long as the vector is alive
    // and unchanged.
    EXPECT_EQ(&CollectionsUtilities::MaxBy(items, key), &items[1]) << "the element itself, not a copy";
    const std::vector<Item> none;
    EXPECT_THROW(CollectionsUtilities::MaxBy(none, key), std::out_of_range);
}

// Four values over 8000 draws give 2000 each on average with a standard deviation of about 39, so
// the margin of 200 is roughly five deviations wide.
TEST(CollectionsUtilities, GetRandomIsUniformAndReplaysFromTheSeed) {
    const std::vector<int> list = {0, 1, 2, 3};
    engine::Random::InitState(7);
    std::vector<int> counts(4, 0), first;
    for (int i = 0; i < 8000; ++i) {
        const int v = CollectionsUtilities::GetRandom(list);
        ++counts[static_cast<std::size_t>(v)];
        if (i < 20) first.push_back(v);
    }
    for (int c : counts)
        EXPECT_NEAR(c, 2000, 200);
    // The same seed restarts the sequence. The replay matches only because it draws from the same
    // list in the same order as the first 20 draws above.
    engine::Random::InitState(7);
    for (int v : first)
        EXPECT_EQ(CollectionsUtilities::GetRandom(list), v);
    EXPECT_THROW(CollectionsUtilities::GetRandom(std::vector<int>{}), std::out_of_range);
}

// Three elements have 3! = 6 orders, so 6000 shuffles give about 1000 of each, with a standard
// deviation near 29 against a margin of 150. Each round starts again from 1, 2, 3, so one result
// does not feed the next.
TEST(CollectionsUtilities, ShuffleIsAnUnbiasedPermutation) {
    engine::Random::InitState(11);
    std::map<std::vector<int>, int> seen;
    for (int i = 0; i < 6000; ++i) {
        std::vector<int> v = {1, 2, 3};
        CollectionsUtilities::Shuffle(v);
        ++seen[v];
    }
    ASSERT_EQ(seen.size(), 6u) << "every order of three elements appears";
    for (const auto& [order, count] : seen)
        EXPECT_NEAR(count, 1000, 150);
    std::vector<int> one = {5}, empty;
    CollectionsUtilities::Shuffle(one);
    CollectionsUtilities::Shuffle(empty);
    EXPECT_EQ(one, std::vector<int>{5});
}

TEST(CollectionsUtilities, GetRandomListTakesDistinctElementsAndLeavesTheInputAlone) {
    engine::Random::InitState(3);
    std::vector<int> list(10);
    std::iota(list.begin(), list.end(), 0);
    const auto original = list;
    auto three = CollectionsUtilities::GetRandomList(list, 3);
    EXPECT_EQ(three.size(), 3u);
    // std::unique finds only neighbouring duplicates, hence the sort. Getting the end iterator
    // back means nothing was removed, so the three elements differ.
    std::sort(three.begin(), three.end());
    EXPECT_EQ(std::unique(three.begin(), three.end()), three.end());
    EXPECT_EQ(list, original);
    // A count above the size is capped: asking for 25 of 10 gives all ten, each once. A negative
    // count gives an empty list.
    auto all = CollectionsUtilities::GetRandomList(list, 25);
    EXPECT_EQ(all.size(), 10u);
    EXPECT_TRUE(std::is_permutation(all.begin(), all.end(), list.begin()));
    EXPECT_TRUE(CollectionsUtilities::GetRandomList(list, -2).empty());
}

TEST(CollectionsUtilities, SetActiveSwitchesEveryObjectAndSkipsDestroyedOnes) {
    testing_support::TestApp app;
    app.LoadEmptyScene();
    auto& a = engine::SceneObject::Create("a");
    auto& b = engine::SceneObject::Create("b");
    auto& gone = engine::SceneObject::Create("gone");
    // The destroyed object sits between two live ones, so b being switched off shows that the loop
    // carries on past the empty reference.
    std::vector<engine::Ref<engine::SceneObject>> list = {engine::Ref<engine::SceneObject>(&a),
                                                          engine::Ref<engine::SceneObject>(&gone),
                                                          engine::Ref<engine::SceneObject>(&b)};
    engine::SceneObject::Destroy(&gone);
    CollectionsUtilities::SetActive(list, false);
    EXPECT_FALSE(a.ActiveSelf());
    EXPECT_FALSE(b.ActiveSelf());
    // The helper also takes plain pointers, and touches only what is listed: b stays off.
    CollectionsUtilities::SetActive(std::vector<engine::SceneObject*>{&a}, true);
    EXPECT_TRUE(a.ActiveSelf());
    EXPECT_FALSE(b.ActiveSelf());
    CollectionsUtilities::SetActive(std::vector<engine::SceneObject*>{}, true);
}

} // namespace
