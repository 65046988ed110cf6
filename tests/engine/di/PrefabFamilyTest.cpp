/*
 * Registers two prefab families that share one build callback, then checks through name lookup and
 * instantiation that each member is built with its position in the family as its index. A counter
 * in the callback shows when building happens. Registering one family a second time shows that a
 * prefab pointer taken earlier stays usable and builds with the new callback.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/di/Instantiator.h"
#include "engine/di/Prefab.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {
struct Level : Component {
    int index = -1;
};
} // namespace

TEST(PrefabFamily, OneBuilderServesEveryNameWithItsIndex) {
    testing_support::TestApp app;
    app.LoadEmptyScene();
    int builds = 0;
    auto build = [&](SceneObject& root, int index) {
        ++builds;
        root.AddComponent<Level>().index = index;
    };
    struct Case {
        std::vector<const Prefab*> family;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {PrefabRegistry::RegisterFamily(std::vector<std::string>{"Ball Red", "Ball Blue", "Ball Gold"},
                                        build),
         {"Ball Red", "Ball Blue", "Ball Gold"}},
        {PrefabRegistry::RegisterFamily("Bottle ", 2, build), {"Bottle 0", "Bottle 1"}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(c.family.size(), c.names.size());
        for (std::size_t i = 0; i < c.names.size(); ++i) {
            const Prefab* found = PrefabRegistry::Find(c.names[i]);
            ASSERT_NE(found, nullptr) << c.names[i];
            EXPECT_EQ(found, c.family[i]);
            EXPECT_EQ(found->Name(), c.names[i]);
            auto* level = Instantiator::Instantiate<Level>(*found);
            ASSERT_NE(level, nullptr) << c.names[i];
            EXPECT_EQ(level->index, static_cast<int>(i)) << c.names[i];
        }
    }
    // Three ball names and two bottle names are instantiated once each, so a build during
    // registration or lookup would push the count past 5.
    EXPECT_EQ(builds, 5) << "nothing is built before it is instantiated";

    // Registering a family again replaces its members in place.
    const Prefab* before = PrefabRegistry::Find("Bottle 1");
    PrefabRegistry::RegisterFamily(
        "Bottle ", 2, [](SceneObject& root, int index) { root.AddComponent<Level>().index = 10 + index; });
    // The pointer is unchanged but now builds with the second callback: "Bottle 1" has index 1,
    // giving 10 + 1 = 11.
    EXPECT_EQ(PrefabRegistry::Find("Bottle 1"), before);
    EXPECT_EQ(Instantiator::Instantiate<Level>(*before)->index, 11);
    // The ball prefabs still hold a callback that refers to the local counter, so they must not be
    // instantiated once this test has ended.
    for (const char* name : {"Ball Red", "Ball Blue", "Ball Gold", "Bottle 0", "Bottle 1"})
        PrefabRegistry::Remove(name);
}
