#pragma once
// How the autoplay player plays the board: `strong` merges the lowest pair first (bringing pairs far apart
// together), buys while a ball is affordable and a cell is free; `casual` merges the first pair it sees
// where it lies, buys at most a couple of balls a visit and keeps the rest of its coins. The curve of the
// content is checked from both sides: the strong player must still lose now and then, the casual one must
// still get through.

#include <optional>
#include <string>

enum class PlayStyle { Strong, Casual };

class PlayStyleName {
public:
    static const char* Of(PlayStyle style) { return style == PlayStyle::Casual ? "casual" : "strong"; }
    /// The style named `text`, or none.
    static std::optional<PlayStyle> Parse(const std::string& text) {
        if (text == "strong") return PlayStyle::Strong;
        if (text == "casual") return PlayStyle::Casual;
        return std::nullopt;
    }
};
