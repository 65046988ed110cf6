// The board's config assets: the shipped ones load, and a bad file names itself and the key.

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "game/merge/CellsConfig.h"
#include "game/merge/MergeVisualizerConfig.h"
#include "game/save/GameSaver.h"
#include "tests/support/TestApp.h"

namespace {
// Covers the two board configs through the asset database. Most cases hand JSON text straight to
// the loader, so values and failures are checked without files on disk, and one test loads the
// shipped assets by name. The fixture empties the asset database and unloads the save on both
// sides of a test, because both are shared state reached through static calls and would otherwise
// carry one test's progress or assets into the next.
class MergeConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AssetDatabase::Clear();
        GameSaver::Unload();
        app = std::make_unique<testing_support::TestApp>();
    }
    void TearDown() override {
        GameSaver::Unload();
        engine::AssetDatabase::Clear();
        app.reset();
    }
    // Turns a load failure into the key the error carries. A file that loads gives "<loaded>",
    // which matches no expected key, so a bad file that is accepted fails the comparison.
    template <class T>
    static std::string LoadError(const std::string& json) {
        try {
            engine::AssetDatabase::LoadFromText<T>("Bad", json);
        } catch (const engine::AssetError& e) {
            return e.Key();
        }
        return "<loaded>";
    }
    std::unique_ptr<testing_support::TestApp> app;
};
} // namespace

TEST_F(MergeConfigTest, RowsFollowTheLastQualifyingPairInListOrder) {
    struct Case {
        const char* pairs;
        int progress;
        int rows;
    };
    const char* growing =
        R"([{"Level": 0, "RowsCount": 2}, {"Level": 5, "RowsCount": 3}, {"Level": 12, "RowsCount": 4}])";
    // Neither pair qualifies at progress 0, and the expected 3 rows are those of the first pair.
    const char* late = R"([{"Level": 3, "RowsCount": 3}, {"Level": 6, "RowsCount": 4}])";
    // At progress 12 both pairs qualify; the later one in the list wins, giving 2 rows although
    // its level is lower.
    const char* unordered = R"([{"Level": 10, "RowsCount": 4}, {"Level": 0, "RowsCount": 2}])";
    int n = 0;
    for (const Case& c : {Case{growing, 0, 2}, Case{growing, 4, 2}, Case{growing, 5, 3}, Case{growing, 11, 3},
                          Case{growing, 12, 4}, Case{growing, 40, 4}, Case{late, 0, 3}, Case{late, 6, 4},
                          Case{unordered, 12, 2}}) {
        SCOPED_TRACE(testing::Message() << c.pairs << " at " << c.progress);
        // Each case loads under its own name, Cells0, Cells1 and so on. The text leaves out
        // Columns, so the 4 checked below is the default.
        auto& config = engine::AssetDatabase::LoadFromText<CellsConfig>(
            "Cells" + std::to_string(n++), std::string(R"({"_pairs": )") + c.pairs + "}");
        // Bonus levels finished do not count.
        GameSaver::Save().LevelProgress.Index = c.progress + 2;
        GameSaver::Save().LevelProgress.BonusIndex = 2;
        EXPECT_EQ(config.GetRowsCount(), c.rows);
        EXPECT_EQ(config.Columns(), 4);
    }
}

TEST_F(MergeConfigTest, TheShippedAssetsLoad) {
    auto& cells = engine::AssetDatabase::Load<CellsConfig>("CellsConfig");
    EXPECT_GE(cells.Columns(), 1);
    EXPECT_FALSE(cells.Pairs().empty());
    auto& visuals = engine::AssetDatabase::Load<MergeVisualizerConfig>("MergeVisualizerConfig");
    EXPECT_GT(visuals.MoveToCellSettings.Duration, 0.0f);
    EXPECT_GT(visuals.StartDragScaleSettings.Scale, 0.0f);
}

TEST_F(MergeConfigTest, ABadFileNamesTheKey) {
    struct Case {
        bool cells;
        const char* json;
        const char* key;
    };
    // The key is a full path, with list elements by index. A misspelt "Rows" is reported itself,
    // ahead of the RowsCount it leaves missing.
    for (const Case& c : {
             Case{true, R"({"_pairs": []})", "_pairs"},
             Case{true, R"({"Columns": 4})", "_pairs"},
             Case{true, R"({"Columns": 0, "_pairs": [{"Level": 0, "RowsCount": 2}]})", "Columns"},
             Case{true, R"({"_pairs": [{"Level": 0, "RowsCount": 0}]})", "_pairs[0].RowsCount"},
             Case{true, R"({"_pairs": [{"Level": 0, "Rows": 2}]})", "_pairs[0].Rows"},
             Case{false, R"({"ClickSettings": {"Type": "Springy"}})", "ClickSettings.Type"},
             Case{false, R"({"SpawnSettings": {"Duration": -1}})", "SpawnSettings.Duration"},
             Case{false, R"({"EndMoveSettings": {"Elastity": 2}})", "EndMoveSettings.Elastity"},
             Case{false, R"({"MoveToCellSettings": {"Scale": 1}})", "MoveToCellSettings.Scale"},
             Case{false, R"({"DragSettings": {}})", "DragSettings"},
         }) {
        SCOPED_TRACE(c.json);
        // The cases share the asset name "Bad", so each starts from an empty database.
        engine::AssetDatabase::Clear();
        EXPECT_EQ(c.cells ? LoadError<CellsConfig>(c.json) : LoadError<MergeVisualizerConfig>(c.json), c.key);
    }
}
