/*
 * Pins down what a formula text means, from the arithmetic to the conversion into the result type.
 * Tables of text and expected value cover the operators through Formula<double>; the later tests
 * add parameters, integer and float limits, locale and error messages. Two kinds of failure are
 * kept apart: arithmetic that cannot be evaluated returns false and sets the result to 0, while
 * malformed placeholder braces throw FormulaFormatError. Parameters are written into the text
 * before it is evaluated, which explains several of the expected values. The last test calls the
 * evaluator directly to bound its work.
 */
#include "Gearbox/Formula/Formula.h"

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

using Gearbox::Formula::Formula;
using Gearbox::Formula::FormulaFormatError;

namespace {

// One row of the tables; `value` is read only when `ok` is true.
struct DoubleCase {
    const char* text;
    bool ok;
    double value;
};

// GoogleTest prints a parameter through this operator, so a failing row is shown by its formula
// instead of as raw bytes.
std::ostream& operator<<(std::ostream& os, const DoubleCase& c) {
    return os << '"' << c.text << '"';
}

class FormulaArithmetic : public ::testing::TestWithParam<DoubleCase> {};

TEST_P(FormulaArithmetic, EvaluatesAsDesignersExpect) {
    const DoubleCase& c = GetParam();
    // A value no row expects, so a call that leaves the result untouched fails in both branches.
    double result = -12345;
    EXPECT_EQ(Formula<double>(c.text).TryCalculate(result), c.ok);
    if (c.ok)
        EXPECT_DOUBLE_EQ(result, c.value);
    else
        EXPECT_EQ(result, 0.0) << "a failed evaluation gives 0";
}

// Fills the value column of rows that must fail. It is never compared, and as NaN equals nothing,
// a row wrongly marked as succeeding could not pass with it.
const double nan = std::numeric_limits<double>::quiet_NaN();

// The remainder takes the sign of the left operand and works on fractions, as std::fmod does: -7%3
// is -1, 7%-3 is 1 and 7.5%2 is 1.5. Division keeps its fraction, and a number may lack digits on
// one side of its point.
INSTANTIATE_TEST_SUITE_P(Operators, FormulaArithmetic,
                         ::testing::Values(DoubleCase{"1+2", true, 3}, DoubleCase{"5-8", true, -3},
                                           DoubleCase{"4*2.5", true, 10}, DoubleCase{"7/2", true, 3.5},
                                           DoubleCase{"7%3", true, 1}, DoubleCase{"-7%3", true, -1},
                                           DoubleCase{"7%-3", true, 1}, DoubleCase{"7.5%2", true, 1.5},
                                           DoubleCase{"2^10", true, 1024},
                                           DoubleCase{"2^0.5", true, std::sqrt(2.0)},
                                           DoubleCase{"0.25", true, 0.25}, DoubleCase{".5+5.", true, 5.5}));

// Minus and division group from the left: 10-4-3 is 6-3 = 3, where grouping from the right would
// give 9, and 64/4/2 is 8, not 32. Power groups from the right: 2^3^2 is 2^9 = 512, and brackets
// are needed to get 8^2 = 64.
INSTANTIATE_TEST_SUITE_P(PrecedenceAndAssociativity, FormulaArithmetic,
                         ::testing::Values(DoubleCase{"2+3*4", true, 14}, DoubleCase{"(2+3)*4", true, 20},
                                           DoubleCase{"10-4-3", true, 3}, DoubleCase{"64/4/2", true, 8},
                                           DoubleCase{"20%7%4", true, 2}, DoubleCase{"2^3^2", true, 512},
                                           DoubleCase{"(2^3)^2", true, 64}, DoubleCase{"2*3^2", true, 18},
                                           DoubleCase{"100+3*50", true, 250},
                                           DoubleCase{"(100+1*50)/2", true, 75},
                                           DoubleCase{"((((1))))+((2))", true, 3},
                                           DoubleCase{"8-2*3+1", true, 3}, DoubleCase{"2*6/4", true, 3}));

// A minus sign applies after the power to its right, so -2^2 is -(2^2) = -4. The same holds inside
// an exponent: 2^-2^2 is 2^-(2^2) = 1/16, where squaring -2 first would give 2^4 = 16. After
// another operator a minus is read as a sign, so 2--3 is 5.
INSTANTIATE_TEST_SUITE_P(UnaryMinus, FormulaArithmetic,
                         ::testing::Values(DoubleCase{"-2^2", true, -4}, DoubleCase{"2*-3", true, -6},
                                           DoubleCase{"-3", true, -3}, DoubleCase{"--3", true, 3},
                                           DoubleCase{"2--3", true, 5}, DoubleCase{"2^-1", true, 0.5},
                                           DoubleCase{"-(2+3)", true, -5}, DoubleCase{"(-2)^2", true, 4},
                                           DoubleCase{"-2*3+1", true, -5}, DoubleCase{"2^-2^2", true, 0.0625},
                                           DoubleCase{"-sqrt(16)", true, -4}));

// Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The root of a negative number
// is 0 and counts as success. Because a power binds tighter than a function, floor(2.5)^2 is
// floor(6.25) = 6, not 2^2 = 4, whereas floor(2.5)*2 is 2*2 = 4, not floor(5).
INSTANTIATE_TEST_SUITE_P(
    Functions, FormulaArithmetic,
    ::testing::Values(DoubleCase{"sqrt(16)", true, 4}, DoubleCase{"sqrt(-4)", true, 0},
                      DoubleCase{"sqrt(0)", true, 0}, DoubleCase{"sin(0)", true, 0},
                      DoubleCase{"cos(0)", true, 1}, DoubleCase{"tan(1)", true, std::tan(1.0)},
                      DoubleCase{"sin(2)", true, std::sin(2.0)}, DoubleCase{"floor(2.7)", true, 2},
                      DoubleCase{"floor(-2.2)", true, -3}, DoubleCase{"ceil(2.1)", true, 3},
                      DoubleCase{"ceil(-2.7)", true, -2}, DoubleCase{"round(2.5)", true, 2},
                      DoubleCase{"round(3.5)", true, 4}, DoubleCase{"round(-2.5)", true, -2},
                      DoubleCase{"round(2.6)", true, 3}, DoubleCase{"round(-0.4)", true, -0.0},
                      DoubleCase{"sqrt (9)", true, 3},
                      // Functions bind less tightly than ^ and unary minus but more than * and +.
                      DoubleCase{"floor(2.5)^2", true, 6}, DoubleCase{"floor(2.5)*2", true, 4},
                      DoubleCase{"sqrt(4)+sqrt(9)", true, 5}, DoubleCase{"2^sqrt(4)", true, 4},
                      DoubleCase{"floor(-2.5)", true, -3}, DoubleCase{"ceil(sqrt(10))", true, 4}));

// Empty or blank text is a valid formula worth 0. Operators left over at the very end are dropped,
// even several in a row, so 10*+- is 10 and a lone minus is 0. This leniency does not reach into
// brackets: (2+) is among the failures below.
INSTANTIATE_TEST_SUITE_P(TextAroundTheExpression, FormulaArithmetic,
                         ::testing::Values(DoubleCase{"", true, 0}, DoubleCase{"   ", true, 0},
                                           DoubleCase{"  1 + 2\t", true, 3}, DoubleCase{"10-", true, 10},
                                           DoubleCase{"10*+-", true, 10}, DoubleCase{"10 - ", true, 10},
                                           DoubleCase{"-", true, 0}, DoubleCase{"(1+2)*", true, 3}));

// Multiplication must be written out, so 2(3) and (1)(2) fail, as does a leading plus although a
// leading minus is accepted. Function names are lower case and need brackets. Numbers have neither
// exponents nor decimal commas. Correct syntax can fail as well, when the value is not a finite
// number: 10^400 exceeds a double and (-8)^(1/3) has no real result from std::pow.
INSTANTIATE_TEST_SUITE_P(
    Failures, FormulaArithmetic,
    ::testing::Values(
        DoubleCase{"x+1", false, nan}, DoubleCase{"sqr(4)", false, nan}, DoubleCase{"SQRT(4)", false, nan},
        DoubleCase{"sqrt 4", false, nan}, DoubleCase{"sqrt", false, nan}, DoubleCase{"2 3", false, nan},
        DoubleCase{"(1)(2)", false, nan}, DoubleCase{"2(3)", false, nan}, DoubleCase{"2sqrt(4)", false, nan},
        DoubleCase{"*3", false, nan}, DoubleCase{"+3", false, nan}, DoubleCase{"2*/3", false, nan},
        DoubleCase{"()", false, nan}, DoubleCase{"(2+)", false, nan}, DoubleCase{"(2", false, nan},
        DoubleCase{"2)", false, nan}, DoubleCase{"(", false, nan}, DoubleCase{"1.2.3", false, nan},
        DoubleCase{".", false, nan}, DoubleCase{"1e5", false, nan}, DoubleCase{"1,5", false, nan},
        DoubleCase{"{{1}}", false, nan}, DoubleCase{"2#3", false, nan}, DoubleCase{"1/0", false, nan},
        DoubleCase{"1%0", false, nan}, DoubleCase{"0/0", false, nan}, DoubleCase{"10^400", false, nan},
        DoubleCase{"(-8)^(1/3)", false, nan}, DoubleCase{"sqrt(4)(", false, nan}));

TEST(Formula, DefaultIsTheFirstParameterUnchanged) {
    int result = 0;
    EXPECT_EQ(Formula<int>().Text(), "{0}");
    EXPECT_TRUE(Formula<int>().TryCalculate(result, 42));
    EXPECT_EQ(result, 42);
}

// The fraction is cut off once, at the end, and not after each step: 3/2*2 is 1.5*2 = 3, where
// integer division would give 2. Cutting goes toward zero, so -7.9 gives -7, where floor would
// give -8.
TEST(Formula, IntegerResultsTruncateTowardZeroAfterFloatingArithmetic) {
    struct Case {
        const char* text;
        int parameter;
        int expected;
    };
    // In the last row the value exceeds the largest int only by its fraction and still succeeds,
    // so a range check must allow for the truncation. Rows without a placeholder are given a
    // parameter too, which is simply ignored.
    for (const Case& c :
         {Case{"100+{0}*50", 3, 250}, Case{"(100+{0}*50)/2", 1, 75}, Case{"(100+{0}*50)/3", 1, 50},
          Case{"7/2", 0, 3}, Case{"7.9", 0, 7}, Case{"-7.9", 0, -7}, Case{"{0}*0.5", 3, 1},
          Case{"{0}/2*2", 3, 3}, Case{"2147483647", 0, 2147483647}, Case{"-2147483648", 0, -2147483647 - 1},
          Case{"2147483647.9", 0, 2147483647}}) {
        int result = -1;
        EXPECT_TRUE(Formula<int>(c.text).TryCalculate(result, c.parameter)) << c.text;
        EXPECT_EQ(result, c.expected) << c.text;
    }
    std::int64_t big = 0;
    EXPECT_TRUE(Formula<std::int64_t>("2^40+0.5").TryCalculate(big));
    EXPECT_EQ(big, std::int64_t{1} << 40);
    // -7/2 is -3.5, which truncates to -3.
    EXPECT_TRUE(Formula<std::int64_t>("-{0}/2").TryCalculate(big, std::int64_t{7}));
    EXPECT_EQ(big, -3);
}

// A value that does not fit fails; it is neither wrapped nor clamped to the nearest limit.
TEST(Formula, ResultsOutsideTheTypeFail) {
    int i = 5;
    EXPECT_FALSE(Formula<int>("2147483648").TryCalculate(i));
    EXPECT_EQ(i, 0);
    EXPECT_FALSE(Formula<int>("-2147483649").TryCalculate(i));
    std::int64_t l = 5;
    // 2^63 is one more than the largest 64-bit integer, while -2^63 is exactly the smallest, so
    // the two limits need different comparisons. Both powers are exact in a double.
    EXPECT_FALSE(Formula<std::int64_t>("2^63").TryCalculate(l));
    EXPECT_TRUE(Formula<std::int64_t>("-2^63").TryCalculate(l));
    EXPECT_EQ(l, std::numeric_limits<std::int64_t>::min());
    float f = 5;
    // 10^39 is an ordinary double, so this failure comes from the conversion to float, whose
    // largest value is about 3.4*10^38.
    EXPECT_FALSE(Formula<float>("10^39").TryCalculate(f)) << "beyond the largest float";
    EXPECT_EQ(f, 0.0f);
}

TEST(Formula, FloatAndDoubleResults) {
    float f = 0;
    EXPECT_TRUE(Formula<float>("{0}*0.5").TryCalculate(f, 3.0f));
    EXPECT_EQ(f, 1.5f);
    EXPECT_TRUE(Formula<float>("55*({0}+1)").TryCalculate(f, 0.0f));
    EXPECT_EQ(f, 55.0f);
    EXPECT_TRUE(Formula<float>("7/2").TryCalculate(f));
    EXPECT_EQ(f, 3.5f);
    EXPECT_TRUE(Formula<float>("0.1").TryCalculate(f));
    EXPECT_EQ(f, 0.1f) << "rounded to the nearest float";
    double d = 0;
    // Equality is exact here: the division has to give the same double as C++ does.
    EXPECT_TRUE(Formula<double>("1/3").TryCalculate(d));
    EXPECT_EQ(d, 1.0 / 3.0);
}

// Parameters take part as text, so a negative one brings a bare minus sign with it, without
// brackets. Designers who want the square of a negative parameter have to write ({0})^2.
TEST(Formula, Placeholders) {
    struct Case {
        const char* text;
        std::vector<double> parameters;
        double expected;
    };
    for (const Case& c : {
             Case{"{1}+1", {5}, 1},               // a missing parameter counts as zero
             Case{"{0}+{1}*{2}", {1, 2, 3}, 7},   //
             Case{"{0}*{0}", {-3}, 9},            // "-3*-3"
             Case{"{0}^2", {-3}, -9},             // the text "-3^2": negation binds like ^
             Case{"2^{0}", {-1}, 0.5},            //
             Case{"{99}+{5}+4", {}, 4},           // up to {99} reads as 0
             Case{"{00}+1", {7}, 8},              // leading zeros name an existing parameter
             Case{"{0}", {1.5}, 1.5},             //
             Case{"{0}*2", {1e20}, 2e20},         // no exponent notation reaches the evaluator
             Case{"{0}", {-0.000125}, -0.000125}, //
         }) {
        double result = 0;
        // The explicit span passes the row's own number of parameters, including none at all.
        EXPECT_TRUE(Formula<double>(c.text).TryCalculate(result, std::span<const double>(c.parameters)))
            << c.text;
        EXPECT_DOUBLE_EQ(result, c.expected) << c.text;
    }
    double result = 1;
    // Infinity and NaN have no decimal form the evaluator accepts, so they fail the calculation
    // instead of throwing.
    EXPECT_FALSE(Formula<double>("{0}").TryCalculate(result, std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(Formula<double>("{0}+1").TryCalculate(result, std::numeric_limits<double>::quiet_NaN()));
    // Doubled braces are valid placeholder text standing for single literal ones, hence a plain
    // false here and no exception.
    EXPECT_FALSE(Formula<double>("{{0}}").TryCalculate(result, 1.0)) << "literal braces are no arithmetic";
}

TEST(Formula, MixedParameterTypesConvertToTheResultType) {
    float f = 0;
    const int level = 3;
    // The parameter is an int although the result is a float: 4*1.5 = 6.
    EXPECT_TRUE(Formula<float>("{0}*1.5").TryCalculate(f, level + 1));
    EXPECT_EQ(f, 6.0f);
    int i = 0;
    EXPECT_TRUE(Formula<int>("{0}+{1}").TryCalculate(i, 2, 3));
    EXPECT_EQ(i, 5);
}

// These texts fail before any arithmetic is attempted. Spaces, format suffixes and alignment
// inside the braces are refused. With a single parameter {100} lies past the highest index that
// may be missing, and {07} raises although {00} is accepted above, where it names a parameter that
// exists.
TEST(Formula, MalformedPlaceholderTextRaisesToTheCaller) {
    for (const char* text : {"{0", "{", "0}", "}", "{x}", "{}", "{ 0}", "{0:F2}", "{0,4}", "{100}", "{07}+1",
                             "{99999999999999999999}", "1+{0}}"}) {
        int result = 0;
        EXPECT_THROW(Formula<int>(text).TryCalculate(result, 1), FormulaFormatError) << text;
    }
    try {
        int result = 0;
        Formula<int>("1+{x}").TryCalculate(result, 1);
        FAIL();
    } catch (const FormulaFormatError& e) {
        EXPECT_EQ(e.Formula(), "1+{x}");
        // The position counts from 0 and marks the opening brace; the message gives the same place
        // counted from 1, hence column 3.
        EXPECT_EQ(e.Position(), 2u);
        EXPECT_NE(std::string(e.what()).find("column 3"), std::string::npos);
    }
    // {100} is fine once there are enough parameters to fill it.
    std::vector<int> many(101, 1);
    int result = 0;
    // 101 parameters make 100 the last valid index, and all of them are 1, so the sum is 2.
    EXPECT_TRUE(Formula<int>("{100}+{0}").TryCalculate(result, std::span<const int>(many)));
    EXPECT_EQ(result, 2);
}

// A number format that writes a decimal comma, as some languages do.
struct CommaDecimal : std::numpunct<char> {
    // Streams and other users of the global C++ locale ask this for the decimal point, so a
    // parameter written through them would become 1,5, which the evaluator rejects.
    char do_decimal_point() const override { return ','; }
};

// Switches both process-wide locales, proves that the switch took effect, runs two formulas and
// puts both back. The locale object owns the facet created with new and deletes it once no locale
// uses it, so there is no delete here.
TEST(Formula, ParametersIgnoreTheProcessLocale) {
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    // Prefer a real comma locale for the C library as well when the machine has one.
    const std::string previousC = std::setlocale(LC_ALL, nullptr);
    // Stops at the first locale the machine has installed. When none is, the C library keeps its
    // setting and the test still works through the C++ locale alone.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"})
        if (std::setlocale(LC_ALL, name)) break;
    // Created after the switch, because a stream takes its copy of the global locale when it is
    // constructed.
    std::ostringstream probe;
    probe << 1.5;
    EXPECT_EQ(probe.str(), "1,5") << "the test locale writes a decimal comma";

    float f = 0;
    EXPECT_TRUE(Formula<float>("{0}*2").TryCalculate(f, 1.5f));
    EXPECT_EQ(f, 3.0f);
    double d = 0;
    EXPECT_TRUE(Formula<double>("{0}+0.25").TryCalculate(d, 1.5));
    EXPECT_EQ(d, 1.75);

    // The checks above do not end the test when they fail, so this restore still runs and later
    // tests do not inherit the decimal comma.
    std::setlocale(LC_ALL, previousC.c_str());
    std::locale::global(previous);
}

// An empty string means the formula can be evaluated.
TEST(Formula, DiagnoseExplainsFailures) {
    const int one[] = {1};
    EXPECT_EQ(Formula<int>("{0}*2").Diagnose(one), "");
    // The column is counted in the text after the parameters are filled in: {0}+x has become 1+x,
    // where x stands third; in the formula as written it would be fifth.
    EXPECT_NE(Formula<int>("{0}+x").Diagnose(one).find("unknown word at column 3"), std::string::npos);
    EXPECT_NE(Formula<int>("1/({0}-1)").Diagnose(one).find("division by zero"), std::string::npos);
    // 1*10^10 is a fine double but too large for an int, so the range of the result type is part
    // of the diagnosis.
    EXPECT_NE(Formula<int>("{0}*10^10").Diagnose(one).find("out of range for int"), std::string::npos);
    // The same text makes TryCalculate throw; here the problem is returned as a message.
    EXPECT_NE(Formula<int>("{0").Diagnose(one).find("brace"), std::string::npos) << "never throws";
}

} // namespace

namespace {

// The step count is compared with the text length, which needs no timing. For n = 1000 the nested
// text has 2001 characters and may take at most 4002 steps. At 200000 a parser calling itself for
// each bracket could exhaust the call stack, and quadratic work would far exceed the bound.
TEST(ExpressionEvaluator, WorkStaysLinearAndDeepNestingIsSafe) {
    using Gearbox::Formula::ExpressionEvaluator;
    for (std::size_t n : {1000u, 200000u}) {
        const std::string nested = std::string(n, '(') + "1" + std::string(n, ')');
        const auto deep = ExpressionEvaluator::Evaluate(nested);
        EXPECT_TRUE(deep.ok());
        EXPECT_EQ(deep.value, 1);
        EXPECT_LE(deep.steps, 2 * nested.size());

        std::string chain = "1";
        for (std::size_t i = 0; i < n; ++i)
            chain += "^1";
        const auto power =
            ExpressionEvaluator::Evaluate(chain); // right-associative: all pending until the end
        EXPECT_TRUE(power.ok());
        EXPECT_LE(power.steps, 2 * chain.size());

        // Brackets that are never closed have to end in an ordinary failure, at full depth as
        // well.
        const auto unbalanced = ExpressionEvaluator::Evaluate(std::string(n, '('));
        EXPECT_FALSE(unbalanced.ok());
    }
}

} // namespace
