/*
 * Checks formulas as they arrive from configuration: loaded from JSON text into an asset of each
 * result type, then calculated, and separately swept over a parameter range by the validator.
 * Mistakes fall into two groups: JSON of the wrong shape throws at load, while a well-shaped key
 * holding a bad formula loads, logs an error and fails when calculated.
 */
#include "Gearbox/Formula/FormulaDoubleSO.h"
#include "Gearbox/Formula/FormulaFloatSO.h"
#include "Gearbox/Formula/FormulaIntSO.h"
#include "Gearbox/Formula/FormulaLongSO.h"
#include "Gearbox/Formula/FormulaValidator.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"

using namespace Gearbox::Formula;

namespace {

// The asset database is shared by the whole process, so it is emptied on both sides of each test;
// the log sink is a member and therefore new for each test.
class FormulaAssets : public ::testing::Test {
protected:
    void SetUp() override { engine::AssetDatabase::Clear(); }
    void TearDown() override { engine::AssetDatabase::Clear(); }
    engine::CaptureLogSink log;
};

// The int case works out as (100+1*50)/3 = 50. The long case, 2*2^40 = 2^41, does not fit 32 bits,
// so a narrowed result would show.
TEST_F(FormulaAssets, EachResultTypeLoadsAndCalculates) {
    int i = 0;
    EXPECT_TRUE(
        engine::AssetDatabase::LoadFromText<FormulaIntSO>("PriceI", R"({"_formula": "(100+{0}*50)/3"})")
            .TryCalculate(i, 1));
    EXPECT_EQ(i, 50);
    std::int64_t l = 0;
    EXPECT_TRUE(engine::AssetDatabase::LoadFromText<FormulaLongSO>("PriceL", R"({"_formula": "{0}*2^40"})")
                    .TryCalculate(l, 2));
    EXPECT_EQ(l, std::int64_t{1} << 41);
    float f = 0;
    EXPECT_TRUE(engine::AssetDatabase::LoadFromText<FormulaFloatSO>("HealthF", R"({"_formula": "7/2"})")
                    .TryCalculate(f));
    EXPECT_EQ(f, 3.5f);
    double d = 0;
    // An object without the key keeps the default formula, which returns the first parameter, and
    // this counts as no error.
    auto& defaulted = engine::AssetDatabase::LoadFromText<FormulaDoubleSO>("Plain", "{}");
    EXPECT_EQ(defaulted.GetFormula().Text(), "{0}");
    EXPECT_TRUE(defaulted.TryCalculate(d, 2.25));
    EXPECT_EQ(d, 2.25);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// The first text gives a number where a string is expected, the second misspells the key; neither
// may quietly fall back to the default formula.
TEST_F(FormulaAssets, WrongValueTypeIsAStrictError) {
    EXPECT_THROW(engine::AssetDatabase::LoadFromText<FormulaIntSO>("Bad", R"({"_formula": 12})"),
                 engine::AssetError);
    EXPECT_THROW(engine::AssetDatabase::LoadFromText<FormulaIntSO>("Bad2", R"({"_formulas": "1"})"),
                 engine::AssetError);
}

TEST_F(FormulaAssets, BrokenFormulaIsReportedAtLoadAndStillFailsSafelyAtRunTime) {
    auto& asset = engine::AssetDatabase::LoadFromText<FormulaIntSO>("Broken", R"({"_formula": "{0}+coins"})");
    EXPECT_TRUE(log.ContainsError("<text Broken>: key '_formula'"));
    EXPECT_TRUE(log.ContainsError("unknown word"));
    // Starts at 7 so that the 0 below proves the failed call overwrote it.
    int result = 7;
    EXPECT_FALSE(asset.TryCalculate(result, 1));
    EXPECT_EQ(result, 0);
}

// The sweep runs from 1 to 12 for the int fields. `_late` divides by zero at 7, inside the range,
// while `_never` would do so only at 70 and so yields no problem. The unclosed brace of `_syntax`
// becomes a problem too instead of an exception leaving Check.
TEST(FormulaValidator, ReportsTheFirstFailingParameterOfEachField) {
    FormulaValidator validator("assets/config/Some.json");
    validator.Check("_fine", Formula<float>("{0}*2"), 1, 50, "level + 1");
    validator.Check("_late", Formula<int>("100/({0}-7)"), 1, 12, "level + 1");
    validator.Check("_never", Formula<int>("100/({0}-70)"), 1, 12, "level + 1");
    validator.Check("_syntax", Formula<float>("{0"), 1, 3, "level + 1");
    // Fatal on a mismatch, because the lines below index both entries.
    ASSERT_EQ(validator.Problems().size(), 2u);
    EXPECT_EQ(
        validator.Problems()[0].rfind("assets/config/Some.json: key '_late': formula \"100/({0}-7)\" cannot "
                                      "be evaluated for {0} = 7 (level + 1): ",
                                      0),
        0u)
        << validator.Problems()[0];
    EXPECT_NE(validator.Problems()[0].find("division by zero"), std::string::npos);
    EXPECT_NE(validator.Problems()[1].find("key '_syntax'"), std::string::npos);

    // Created after the checks, so the two errors counted are those Report writes, one for each
    // problem.
    engine::CaptureLogSink log;
    EXPECT_FALSE(validator.Report());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(FormulaValidator("x").Report());
}

} // namespace
