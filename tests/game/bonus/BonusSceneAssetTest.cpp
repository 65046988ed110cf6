// The bonus scene's asset: a bad value is an error naming the file and the key; a broken file is reported
// once and the scene is built on the defaults, which are the shipped look, and still plays.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetError.h"
#include "engine/core/FindObjects.h"
#include "engine/core/Log.h"
#include "game/catalogues/DestructibleObjectsConfig.h"
#include "game/run/DestructibleObject.h"
#include "tests/game/bonus/BonusSceneFixture.h"
#include "tests/support/ShippedAssetPatch.h"

using bonus_test::BonusSceneTest;

namespace {

using testing_support::kShippedAssets;

// Gives the text of the shipped scene file with the patch applied, so a test states just the keys
// it changes.
std::string AssetWith(const std::string& patch) {
    return testing_support::ShippedAssetWith("config/scenes/BonusScene.json", patch);
}

// Puts the shipped asset root back after each test, since the root is global and one test points
// it at a folder under its own data directory.
class BonusSceneAssetTest : public BonusSceneTest {
protected:
    void TearDown() override {
        engine::AssetDatabase::SetRoot(kShippedAssets);
        BonusSceneTest::TearDown();
    }
};

// Each pair is one edit to the shipped file and the key path its error must name. The path joins
// members with dots and gives array entries by index from zero, so a bad row inside a layout reads
// `_layouts[0]._rows[0]._z`.
TEST_F(BonusSceneAssetTest, BadValuesAreErrorsNamingTheFileAndKey) {
    testing_support::ExpectEachEditRefused<BonusSceneConfig>(
        "config/scenes/BonusScene.json",
        {
            {R"({"_camera":{"_fieldOfView":0}})", "_camera._fieldOfView"},
            {R"({"_camera":{"_farClip":0.1}})", "_camera._farClip"},
            {R"({"_ground":{"_size":[0,40]}})", "_ground._size"},
            {R"({"_ground":{"_edgeWidth":6}})", "_ground._edgeWidth"},
            {R"({"_ground":{"_startLineWidth":-1}})", "_ground._startLineWidth"},
            {R"({"_launch":{"_minMaxX":[3,-3]}})", "_launch._minMaxX"},
            {R"({"_launch":{"_attemptsCount":0}})", "_launch._attemptsCount"},
            {R"({"_launch":{"_dragLayers":[]}})", "_launch._dragLayers"},
            {R"({"_launch":{"_groundLayers":["Lawn"]}})", "_launch._groundLayers"},
            {R"({"_launch":{"_spawnPoint":[0,1,-30]}})", "_launch._spawnPoint"},
            {R"({"_launch":{"_dragSurfaceSize":[14,0]}})", "_launch._dragSurfaceSize"},
            {R"({"_aimLine":{"_pointsCount":1}})", "_aimLine._pointsCount"},
            {R"({"_aimLine":{"_endLineOffset":-45}})", "_aimLine._endLineOffset"},
            {R"({"_aimLine":{"_width":0}})", "_aimLine._width"},
            {R"({"_rows":[]})", "_rows"},
            {R"({"_rows":[{"_z":40,"_template":"Bottle_1"}]})", "_rows[0]._z"},
            {R"({"_rows":[{"_z":4,"_count":0,"_template":"Bottle_1"}]})", "_rows[0]._count"},
            {R"({"_rows":[{"_z":4}]})", "_rows[0]._template"},
            {R"({"_layouts":[{"_rows":[{"_z":4,"_template":"Bottle_1"}]}]})", "_layouts[0]._name"},
            {R"({"_layouts":[{"_name":"Bare","_rows":[]}]})", "_layouts[0]._rows"},
            {R"({"_layouts":[{"_name":"Far","_rows":[{"_z":40,"_template":"Bottle_1"}]}]})",
             "_layouts[0]._rows[0]._z"},
            {R"({"_counter":{"_text":"balls"}})", "_counter._text"},
            {R"({"_counter":{"_iconSize":0}})", "_counter._iconSize"},
            {R"({"_end":{"_delay":-1}})", "_end._delay"},
            {R"({"_field":{"_size":10}})", "_field._size"},
            {R"({"_launches":5})", "_launches"},
            {R"({"_bottleRaise":""})", "_bottleRaise"},
            {R"({"_bottleRaise":"{5}*2"})", "_bottleRaise"},
        });
}

// The defaults live in code and the shipped values in the asset, so a change to one of the values
// compared here has to be made in both places. Otherwise a broken file would give the player a
// different scene.
TEST_F(BonusSceneAssetTest, TheDefaultsAreTheShippedLook) {
    const BonusSceneConfig defaults;
    const auto& shipped = Config();
    EXPECT_EQ(defaults.GetCamera().pose.position, shipped.GetCamera().pose.position);
    EXPECT_EQ(defaults.GetCamera().pose.eulerAngles, shipped.GetCamera().pose.eulerAngles);
    EXPECT_EQ(defaults.GetGround().center, shipped.GetGround().center);
    EXPECT_EQ(defaults.GetGround().size, shipped.GetGround().size);
    EXPECT_EQ(defaults.GetLaunch().spawnPoint, shipped.GetLaunch().spawnPoint);
    EXPECT_EQ(defaults.GetLaunch().minMaxX, shipped.GetLaunch().minMaxX);
    EXPECT_EQ(defaults.GetAimLine().launcherZ, shipped.GetAimLine().launcherZ);
    EXPECT_EQ(defaults.GetAimLine().yOffset, shipped.GetAimLine().yOffset);
    EXPECT_EQ(defaults.GetSky().fogEnd, shipped.GetSky().fogEnd);
    EXPECT_EQ(defaults.GetCounter().top, shipped.GetCounter().top);
    EXPECT_EQ(defaults.GetBottleRaise().Text(), shipped.GetBottleRaise().Text());
    // The sizes must match before the loop, which indexes both lists with the same number.
    ASSERT_EQ(defaults.GetRows().size(), shipped.GetRows().size());
    for (std::size_t i = 0; i < shipped.GetRows().size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(defaults.GetRows()[i].z, shipped.GetRows()[i].z);
        EXPECT_EQ(defaults.GetRows()[i].count, shipped.GetRows()[i].count);
        EXPECT_EQ(defaults.GetRows()[i].spacing, shipped.GetRows()[i].spacing);
        EXPECT_EQ(defaults.GetRows()[i].objectTemplate.name, shipped.GetRows()[i].objectTemplate.name);
    }
}

// A designer's typo does not cost the player the bonus level: reported once, built on the defaults.
TEST_F(BonusSceneAssetTest, ABrokenAssetIsReportedOnceAndTheSceneStillPlaysOnTheDefaults) {
    const auto assets = DataDir() / "broken-assets";
    // The whole asset tree is copied because the new root serves every asset, not just the broken
    // one.
    std::filesystem::copy(kShippedAssets, assets, std::filesystem::copy_options::recursive);
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before anything loads it.
    std::ofstream(assets / "config" / "scenes" / "BonusScene.json", std::ios::trunc)
        << AssetWith(R"({"_launch":{"_attemptsCount":0}})");
    engine::AssetDatabase::SetRoot(assets);
    // Assets already loaded from the shipped root would otherwise still be served from the cache,
    // and the broken file would not be read.
    engine::AssetDatabase::Clear();
    // The sink has to exist before the scene loads, as the error is logged during the load.
    engine::CaptureLogSink log;
    LoadBonus();
    EXPECT_TRUE(log.ContainsError("BonusScene.json: key '_launch._attemptsCount'"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << "nothing else goes wrong";
    EXPECT_EQ(manager->TotalAttempts(), BonusSceneConfig::Launch{}.attemptsCount);
    Launch(0, 1);
    EXPECT_EQ(launched.size(), 1u);
    EXPECT_EQ(Counter(), "4/5");
}

} // namespace

// The last argument, 8, is the last bottle level. Bottle_2 raised by 3 gives 5, while Flask_4
// raised by 9 would give 13 and is held at 8. A negative raise changes nothing, and neither does a
// name with no number after an underscore.
TEST(BonusBottleRaise, ARowOfAFamilyRisesWithinTheCatalogueAndOtherNamesStay) {
    struct Case {
        const char* row;
        int raise;
        const char* expected;
    };
    for (const Case& c : {
             Case{"Bottle_2", 0, "Bottle_2"},
             Case{"Bottle_2", 3, "Bottle_5"},
             Case{"Flask_4", 9, "Flask_8"},   // held at the last bottle level
             Case{"Bottle_9", 2, "Bottle_9"}, // a row past the last level is never lowered
             Case{"Bottle_2", -1, "Bottle_2"},
             Case{"Gift", 2, "Gift"},
             Case{"Bottle_x", 2, "Bottle_x"},
             Case{"Bottle_", 2, "Bottle_"},
         }) {
        EXPECT_EQ(BonusSceneConfig::RaisedTemplate(c.row, c.raise, 8), c.expected)
            << c.row << " +" << c.raise;
    }
}

// The bonus bottles stand higher as the player progresses, so the bonus pays in step with the normal levels
// around it: every row of the shipped scene at its level raised by the shipped formula.
TEST_F(BonusSceneAssetTest, TheBottlesRiseWithTheNormalLevelsFinished) {
    // The pairs stand for 5 - 0 = 5 and 29 - 4 = 25 normal levels finished.
    for (const auto& [index, bonusIndex] : {std::pair{5, 0}, std::pair{29, 4}}) {
        SCOPED_TRACE(testing::Message() << "level index " << index);
        auto& progress = GameSaver::Save().LevelProgress;
        progress.Index = index;
        progress.BonusIndex = bonusIndex;
        // The progress is set before the load because the scene picks its field and its raise from
        // it while being built.
        GameSaver::SaveChanged();
        LoadBonus();
        const int raise = Config().BottleRaise(index - bonusIndex);
        EXPECT_GT(raise, 0);
        const int lastLevel =
            engine::AssetDatabase::Get<DestructibleObjectsConfig>("DestructibleObjectsConfig").BottlesCount();
        // Multisets compare how many bottles stand at each level, whatever order the objects are
        // found in.
        std::multiset<int> expected, shown;
        for (const auto& row : Config().FieldFor(bonusIndex).rows) {
            const std::string name =
                BonusSceneConfig::RaisedTemplate(row.objectTemplate.name, raise, lastLevel);
            // Template names count levels from one and Level() from zero, so each bottle of a row
            // named Bottle_5 is expected as level 4.
            for (int i = 0; i < row.count; ++i)
                expected.insert(std::stoi(name.substr(name.rfind('_') + 1)) - 1);
        }
        for (auto* object : engine::FindObjectsOfType<DestructibleObject>())
            shown.insert(object->Level());
        EXPECT_EQ(shown, expected);
    }
}

// Every bonus level stands a field the player has not met, until every layout was played in every family:
// the first plays the scene's own rows, the next ones the layouts in turn, then the round starts again with
// each row's family moved one along, named so the title tells the fields apart.
TEST_F(BonusSceneAssetTest, EachBonusLevelStandsAFieldNotMetBefore) {
    const BonusSceneConfig& config = Config();
    const int layouts = static_cast<int>(config.GetLayouts().size());
    ASSERT_GE(layouts, 2);
    // Bonus level 0 plays the scene's own rows and levels 1 up to `layouts` play the layouts in
    // order, so level `layouts + 1` is the scene's own rows again, in the second round.
    const BonusSceneConfig::Field first = config.FieldFor(0);
    const BonusSceneConfig::Field second = config.FieldFor(1);
    const BonusSceneConfig::Field again = config.FieldFor(layouts + 1);
    EXPECT_EQ(second.name, config.GetLayouts()[0].name);
    ASSERT_EQ(again.rows.size(), first.rows.size());
    EXPECT_EQ(again.name, first.name + " 2");
    // Moving the family along changes only the part before the underscore. The number, and so the
    // bottle's level before any raise, stays the same.
    const struct {
        const char* row;
        const char* moved;
    } families[] = {{"Bottle_2", "Flask_2"}, {"Flask_2", "Jug_2"}};
    for (const auto& f : families)
        for (std::size_t i = 0; i < first.rows.size(); ++i) {
            if (first.rows[i].objectTemplate.name == f.row) {
                EXPECT_EQ(again.rows[i].objectTemplate.name, f.moved) << i;
            }
        }

    // One round is the scene's own rows plus every layout, and five rounds pass before the
    // families come back to where they began. With two layouts that makes 3 * 5 = 15 fields,
    // numbered 0 to 14, and number 15 equals number 0.
    const int fields = (layouts + 1) * 5;
    std::set<std::string> names;
    // Inserting a name already in the set reports false, so a repeated name fails at the bonus
    // level that repeats it. Fields are told apart here by name alone, not by their rows.
    for (int k = 0; k < fields; ++k)
        EXPECT_TRUE(names.insert(config.FieldFor(k).name).second)
            << "bonus level " << k << " repeats a field";
    EXPECT_EQ(config.FieldFor(fields).name, first.name) << "after every field the first comes back";
    // A layout of the shipped scene stands in the bonus level it is chosen for.
    auto& progress = GameSaver::Save().LevelProgress;
    progress.Index = 11;
    // One bonus level already played selects FieldFor(1), the first layout, which is the field
    // held in `second`.
    progress.BonusIndex = 1;
    GameSaver::SaveChanged();
    LoadBonus();
    // Just the number of bottles is compared, since the raise changes their levels but not how
    // many stand.
    int standing = 0;
    for (const auto& row : second.rows)
        standing += row.count;
    EXPECT_EQ(static_cast<int>(engine::FindObjectsOfType<DestructibleObject>().size()), standing);
}
