/*
 * Checks a formula helper at three levels: splitting text into tokens, comparing a computed result
 * with the one written after the equals sign, and evaluating into a float. The tests share no
 * state, so their order does not matter.
 */
#include "Gearbox/Formula/MathUtilities.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using Gearbox::Formula::MathUtilities;

TEST(MathUtilities, ParseEquationKeepsOperatorsDigitRunsAndPlaceholders) {
    using V = std::vector<std::string>;
    EXPECT_EQ(MathUtilities::ParseEquation("12+{0}*(3-1)=30"),
              (V{"12", "+", "{0}", "*", "(", "3", "-", "1", ")", "=", "30"}));
    // The decimal point, letters, spaces, % and ^ are skipped; a comma reads as a (skipped) point.
    EXPECT_EQ(MathUtilities::ParseEquation("1.5 + x^2 % 3,5"), (V{"1", "5", "+", "2", "3", "5"}));
    // A brace group survives only with digits inside and a closing brace, so {a} and the trailing
    // { leave no token.
    EXPECT_EQ(MathUtilities::ParseEquation("{a}{12}{"), (V{"{12}"}));
    EXPECT_TRUE(MathUtilities::ParseEquation("").empty());
}

TEST(MathUtilities, IsSuccessEquationComparesTheResultText) {
    const std::vector<std::string> none;
    const std::vector<std::string> params = {"4", "6"};
    EXPECT_TRUE(MathUtilities::IsSuccessEquation("12+30=42", none));
    EXPECT_FALSE(MathUtilities::IsSuccessEquation("12+30=43", none));
    EXPECT_TRUE(MathUtilities::IsSuccessEquation("{0}*{1} = 24", params));
    EXPECT_TRUE(MathUtilities::IsSuccessEquation("(2+{0})*3=18", params));
    // The result is -2, so losing the sign would make this pass wrongly.
    EXPECT_FALSE(MathUtilities::IsSuccessEquation("8-10=2", none));
    EXPECT_FALSE(MathUtilities::IsSuccessEquation("7/2=3", none)) << "3.5 is not 3";
    EXPECT_FALSE(MathUtilities::IsSuccessEquation("=", none));
    EXPECT_FALSE(MathUtilities::IsSuccessEquation("1/0=0", none));
    EXPECT_TRUE(MathUtilities::IsSuccessEquation("{5}+1=1", params)) << "a missing parameter counts as 0";
}

TEST(MathUtilities, TryDoEquation) {
    float result = -1;
    EXPECT_TRUE(MathUtilities::TryDoEquation("1,5*2", result));
    EXPECT_EQ(result, 3.0f);
    // Powers group from the right: 2^(3^2) = 2^9 = 512, while grouping from the left would give
    // 64.
    EXPECT_TRUE(MathUtilities::TryDoEquation("2^3^2", result));
    EXPECT_EQ(result, 512.0f);
    EXPECT_FALSE(MathUtilities::TryDoEquation("2+y", result));
    // A failed call overwrites the output with 0; the earlier 512 does not survive.
    EXPECT_EQ(result, 0.0f);
    EXPECT_FALSE(MathUtilities::TryDoEquation("10^40", result)) << "beyond the largest float";
}
