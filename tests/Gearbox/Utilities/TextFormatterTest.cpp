/*
 * Pins the exact text TextFormatter gives for numbers, both plain and shortened with a suffix, and
 * for templates with numbered placeholders. The tables act as a specification by example, one
 * input and its output per row. The decimal separator is shared by the whole process, so the test
 * that changes it has to put the point back for the others.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "Gearbox/Utilities/TextFormatter.h"

using Gearbox::Utilities::TextFormatter;

// The format is chosen from the raw number and rounding comes after. 99999 is below 100000, so it
// keeps one decimal and rounds up to "100.0K", while 123456 is above and shows none: "123K".
// Moving the rounding before the choice would break the rows just under each bound.
TEST(TextFormatter, FormatsLikeTheDesignedCustomFormats) {
    struct Case {
        float number;
        const char* expected;
    };
    // Negative numbers are not shortened: they are rounded down like those below 1000, so -1.5
    // gives -2 and -5000 stays whole, and -1e20 stops at the lowest 32-bit integer. U is the last
    // suffix, so the largest float, about 3.4e38, shows as 340U.
    const Case cases[] = {
        // The documented examples.
        {0.0f, "0"},
        {999.9f, "999"},
        {-1.5f, "-2"},
        {1000.0f, "1.0K"},
        {1500.0f, "1.5K"},
        {12345.0f, "12.3K"},
        {123456.0f, "123K"},
        {999999.0f, "1000K"},
        {1e6f, "1.0M"},
        {9.96e6f, "10.0M"},
        {2.5e36f, "2.5U"},
        {5e37f, "50.0U"},
        // Just under each format's bound: chosen before rounding, so one digit wider.
        {9999.9f, "10.0K"},
        {9949.0f, "9.9K"},
        {99999.0f, "100.0K"},
        {99949.0f, "99.9K"},
        {999.99994f, "999"},
        {9.99e8f, "999M"},
        // Seven significant digits first: 1.05 is stored as 1.0499999523 but shows as 1.1.
        {1050.0f, "1.1K"},
        {12250.0f, "12.3K"}, // an exact half goes away from zero
        {12150.0f, "12.2K"},
        {1.234e9f, "1.2B"},
        {4.56789e12f, "4.6T"},
        {7.0e15f, "7.0q"},
        {3.3e18f, "3.3Q"},
        {2.0e21f, "2.0s"},
        {6.5e24f, "6.5S"},
        {1.0e27f, "1.0O"},
        {8.0e30f, "8.0N"},
        {4.0e33f, "4.0D"},
        {std::numeric_limits<float>::max(), "340U"},
        // Below 1000: rounded down, negatives included.
        {0.99f, "0"},
        {-0.5f, "-1"},
        {-5000.0f, "-5000"},
        {-1e20f, "-2147483648"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextFormatter::FormatNumber(c.number), c.expected) << c.number;
}

// NaN reads as zero and negative infinity stops at the same integer limit as -1e20. Positive
// infinity lands in the last format and keeps its U after the infinity sign.
TEST(TextFormatter, OddInputsGiveReadableText) {
    EXPECT_EQ(TextFormatter::FormatNumber(std::nanf("")), "0");
    EXPECT_EQ(TextFormatter::FormatNumber(-std::numeric_limits<float>::infinity()), "-2147483648");
    EXPECT_EQ(TextFormatter::FormatNumber(std::numeric_limits<float>::infinity()), "\u221EU");
}

TEST(TextFormatter, DecimalSeparatorIsASetting) {
    EXPECT_EQ(TextFormatter::DecimalSeparator(), ".");
    TextFormatter::SetDecimalSeparator(",");
    EXPECT_EQ(TextFormatter::FormatNumber(1500.0f), "1,5K");
    // This format has no decimals, so the separator does not show.
    EXPECT_EQ(TextFormatter::FormatNumber(123456.0f), "123K");
    // The checks above use EXPECT, which carries on after a failure, so this reset is reached even
    // when one of them fails.
    TextFormatter::SetDecimalSeparator(".");
    EXPECT_EQ(TextFormatter::FormatNumber(1500.0f), "1.5K");
}

// The arguments are "1.5K" for {0} and "10" for {1}. They may repeat and come in any order, while
// an index past the last argument, or braces without a valid number, are copied unchanged.
TEST(TextFormatter, FormatFillsNumberedPlaceholdersAndLeavesTheRestAsWritten) {
    struct Case {
        const char* format;
        const char* expected;
    };
    const Case cases[] = {
        {"Buy: {0}", "Buy: 1.5K"},
        {"{0}/{1}", "1.5K/10"},
        {"{1} of {0}, {0} again", "10 of 1.5K, 1.5K again"},
        {"{2} is past the arguments", "{2} is past the arguments"},
        {"{x} {} {-1} {0", "{x} {} {-1} {0"},
        {"no placeholder", "no placeholder"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextFormatter::Format(c.format, {"1.5K", "10"}), c.expected) << c.format;
}
