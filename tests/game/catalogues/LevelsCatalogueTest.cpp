/*
 * Checks how saved progress selects a level configuration and its line health, and how generated
 * lines are kept in the save. Progress writes the level counters directly, and the catalogue reads
 * them at each lookup, so one loaded catalogue serves several positions. Saved lines are reached
 * through LevelData but live in GameSaver, so they outlast an unload and disappear when the level
 * is completed. Out-of-range level data fails the load, while a broken health formula or a lack of
 * configurations is logged and given a default.
 */
#include "game/catalogues/LevelsContainer.h"

#include "tests/game/catalogues/CatalogueFixture.h"

namespace {

class LevelsCatalogueTest : public CatalogueFixture {
protected:
    LevelsContainer& Load(int configs, const std::string& fields = "") {
        std::string names;
        for (int i = 0; i < configs; ++i) {
            // The gift count equals the index, so GiftsCount() reveals which configuration was
            // chosen.
            const std::string name = "TestLevel" + std::to_string(i);
            engine::AssetDatabase::LoadFromText<LevelData>(name,
                                                           "{\"GiftsCount\": " + std::to_string(i) + "}");
            names += (i ? ", \"" : "\"") + name + "\"";
        }
        // The scene fields are required in a container, so they go in whatever the test adds.
        return engine::AssetDatabase::LoadFromText<LevelsContainer>(
            "TestLevels", "{" + std::string(kSceneFlowFields) + ", " + fields + (fields.empty() ? "" : ", ") +
                              "\"_levelsConfigs\": [" + names + "]}");
    }
    // Index counts bonus levels too; the normal level number is index minus bonusIndex.
    static void Progress(int index, int bonusIndex) {
        GameSaver::Save().LevelProgress.Index = index;
        GameSaver::Save().LevelProgress.BonusIndex = bonusIndex;
    }
};

TEST_F(LevelsCatalogueTest, ConfigurationsAreUsedInTurnByNormalLevelsFinished) {
    auto& levels = Load(3);
    Progress(7, 0);
    // Normal level 7 with three configurations picks 7 % 3 = 1. After a bonus level, 6 - 1 = 5
    // picks 5 % 3 = 2, and the line health follows the same number: 55*(5+1).
    EXPECT_EQ(levels.GetLevelConfig().GiftsCount(), 1);
    Progress(6, 1); // after a bonus level: normal level index 5
    EXPECT_EQ(levels.GetLevelConfig().GiftsCount(), 2);
    EXPECT_EQ(levels.GetLineHealth(), 55.0f * 6);
    Progress(0, 0);
    EXPECT_EQ(levels.GetLevelConfig().GiftsCount(), 0);
}

TEST_F(LevelsCatalogueTest, LineHealthGrowsUpToItsMaximum) {
    auto& levels = Load(1);
    // Health is 55 per level, counted from one, up to 20000. Level 362 gives 363*55 = 19965, and
    // level 363 would give 20020, so it is capped.
    for (auto [level, health] :
         {std::pair{0, 55.0f}, {3, 220.0f}, {362, 19965.0f}, {363, 20000.0f}, {400, 20000.0f}}) {
        Progress(level, 0);
        EXPECT_EQ(levels.GetLineHealth(), health) << level;
    }
    EXPECT_EQ(levels.HardHealthMultiplier(), 2.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(LevelsCatalogueTest, BrokenLineFormulaIsReportedAtLoadAndFallsBackTo60) {
    auto& levels = Load(1, R"j("_lineHealthFormula": "1000/(10-{0})", "_maxLineHealth": 500)j");
    EXPECT_TRUE(log.ContainsError("key '_lineHealthFormula'"));
    EXPECT_TRUE(log.ContainsError("for {0} = 10"));
    // The line formula receives the level number itself as {0}. Level 9 gives 1000/1, cut to the
    // maximum of 500; level 10 divides by zero and falls back to 60.
    Progress(9, 0);
    EXPECT_EQ(levels.GetLineHealth(), 500.0f) << "capped";
    Progress(10, 0);
    log.Clear();
    EXPECT_EQ(levels.GetLineHealth(), 60.0f);
    EXPECT_TRUE(log.ContainsError("Can't parse line health"));
}

TEST_F(LevelsCatalogueTest, NoConfigurationsStillGivesAPlayableLevel) {
    auto& levels = engine::AssetDatabase::LoadFromText<LevelsContainer>(
        "Empty", "{" + std::string(kSceneFlowFields) + "}");
    // The level handed out here uses the LevelData defaults, including five objects per line.
    EXPECT_EQ(levels.GetLevelConfig().ObjectsCountAtLine(), 5);
    EXPECT_TRUE(log.ContainsError("no level configurations"));
}

TEST_F(LevelsCatalogueTest, SavedLines) {
    auto& config = Load(1).GetLevelConfig();
    EXPECT_FALSE(config.HasGeneratedLevel());
    EXPECT_EQ(config.GetSavedLine(0), nullptr);

    for (int i = 0; i < 4; ++i)
        config.SetSavedLine(i, {DestructibleObjectData(DestructibleObjectType::Bottle, i)});
    EXPECT_TRUE(config.HasGeneratedLevel());
    EXPECT_EQ(config.GetSavedLine(4), nullptr);
    EXPECT_EQ(config.GetSavedLine(-1), nullptr);
    // This points into the save held in memory, so it must not be used after the unload below; the
    // line is looked up again there.
    auto* line = config.GetSavedLine(2);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line, &(*GameSaver::Save().LevelProgress.GeneratedLevel)[2]->GeneratedLine)
        << "the saved list itself";
    EXPECT_EQ((*line)[0].Level, 2);

    // A gap before a stored line reads as no saved line; the stored list is the one handed back.
    auto& stored = config.SetSavedLine(6, {DestructibleObjectData(DestructibleObjectType::Gift, 0)});
    EXPECT_EQ(config.GetSavedLine(5), nullptr);
    EXPECT_EQ(config.GetSavedLine(6), &stored);

    // The lines survive a restart; completing the level clears them.
    GameSaver::Unload();
    ASSERT_NE(config.GetSavedLine(2), nullptr);
    EXPECT_EQ((*config.GetSavedLine(2))[0].Level, 2);
    GameSaver::CompleteLevel();
    EXPECT_FALSE(config.HasGeneratedLevel());
    EXPECT_EQ(config.GetSavedLine(0), nullptr);
    GameSaver::Unload();
    EXPECT_EQ(config.GetSavedLine(0), nullptr) << "after a restart the absent list reads back as empty";
}

TEST_F(LevelsCatalogueTest, LevelDataRangesAreEnforcedAtLoad) {
    // The bounds shown are 1 to 4 easy lines, a chance from 0 to 1, no negative gifts and at least
    // 4 objects per line. The last text misspells ObjectsCountAtLine: an unknown key is an error
    // rather than being ignored.
    for (const char* text :
         {R"({"EasyLinesCount": 0})", R"({"EasyLinesCount": 5})", R"({"ChanceToEasyLine": 1.5})",
          R"({"ChanceToEasyLine": -0.1})", R"({"GiftsCount": -1})", R"({"ObjectsCountAtLine": 3})",
          R"({"ObjectCountAtLine": 5})"}) {
        EXPECT_THROW(engine::AssetDatabase::LoadFromText<LevelData>("Bad", text), engine::AssetError) << text;
    }
    // Values exactly on the limits are accepted.
    auto& fine = engine::AssetDatabase::LoadFromText<LevelData>(
        "Fine", R"({"EasyLinesCount": 4, "ChanceToEasyLine": 0, "GiftsCount": 0, "ObjectsCountAtLine": 4})");
    EXPECT_EQ(fine.EasyLinesCount(), 4);
    auto& defaults = engine::AssetDatabase::LoadFromText<LevelData>("Defaults", "{}");
    EXPECT_EQ(defaults.EasyLinesCount(), 2);
    EXPECT_EQ(defaults.ChanceToEasyLine(), 0.5f);
    EXPECT_EQ(defaults.GiftsCount(), 0);
    EXPECT_EQ(defaults.ObjectsCountAtLine(), 5);
}

} // namespace
