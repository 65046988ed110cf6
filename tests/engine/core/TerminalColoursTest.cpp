/*
 * Runs a table of markup lines through FromMarkup and compares the whole result, escape codes
 * included. Well-formed hex colour tags are translated, while malformed, named or unrelated tags
 * must come back unchanged.
 */
#include <gtest/gtest.h>

#include "engine/core/TerminalColours.h"

using engine::TerminalColours;

TEST(TerminalColours, ColourMarkupBecomesTheTerminalsCodesAndAnythingElseStays) {
    // Hex 2A, EC, 3A is 42, 236, 58 in decimal.
    const std::string green = "\x1b[38;2;42;236;58m";
    const std::string red = "\x1b[38;2;255;0;0m";
    const std::string reset = "\x1b[39m";
    // In the nested case the inner close returns to the enclosing colour, not to the reset; an
    // unclosed colour is reset at the end of the line.
    struct Case {
        const char* line;
        std::string shown;
    } cases[] = {
        {"<color=#2AEC3A>Analytics:</color> Level 3 completed",
         green + "Analytics:" + reset + " Level 3 completed"},
        {"<color=#2aec3aff>a</color>", green + "a" + reset},
        {"<color=#2AEC3A>a<color=#FF0000>b</color>c</color>d",
         green + "a" + red + "b" + green + "c" + reset + "d"},
        {"<color=#2AEC3A>never closed", green + "never closed" + reset},
        {"plain </color> close", "plain </color> close"},
        {"<color=#2AEC3>short</color>", "<color=#2AEC3>short</color>"},
        {"<color=#2AEC3G>not hex</color>", "<color=#2AEC3G>not hex</color>"},
        {"<color=red>named</color>", "<color=red>named</color>"},
        {"<b>bold</b> <sprite=0>", "<b>bold</b> <sprite=0>"},
        {"<color=#2AEC3A", "<color=#2AEC3A"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TerminalColours::FromMarkup(c.line), c.shown) << c.line;
}
