#pragma once
// Splits a label's text into runs: plain text in a colour, or an inline sprite. It understands
// <color=#RRGGBB> (or #RRGGBBAA) ... </color>, nestable, and <sprite=N>. Anything else that looks like a
// tag, a malformed colour or an unmatched </color> stays in the text as written, so a typo shows up on
// screen instead of swallowing the label.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine::ui {

struct TextRun {
    std::string text;
    Color color;
    /// Index of an inline sprite, or -1 for a text run.
    int sprite = -1;
    bool operator==(const TextRun&) const = default;
};

class RichText {
public:
    static std::vector<TextRun> Parse(std::string_view text, const Color& baseColor);
    /// The text with the understood tags removed (sprites drop out).
    static std::string StripTags(std::string_view text);
};

} // namespace engine::ui
