/*
 * Scans the text once, gathering plain characters in a pending buffer and keeping open colours on
 * a stack. An understood tag flushes the buffer before it takes effect, so the text before it
 * keeps its own colour. StripTags reuses the same parse and joins the text of the runs.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <optional>

namespace engine::ui {
namespace {

std::optional<Color> ParseHexColor(std::string_view v) {
    if (v.empty() || v.front() != '#') return std::nullopt;
    v.remove_prefix(1);
    if (v.size() != 6 && v.size() != 8) return std::nullopt;
    unsigned value = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value, 16);
    // The whole value must be consumed: from_chars stops at the G of 12G456, which is then
    // refused.
    if (ec != std::errc() || end != v.data() + v.size()) return std::nullopt;
    if (v.size() == 6) return Color::FromHex(value);
    // For #11223380 the shift leaves 112233, and the low byte 80 gives an alpha of 128 / 255,
    // about 0.5.
    return Color::FromHex(value >> 8, static_cast<float>(value & 0xFF) / 255.0f);
}

std::optional<int> ParseIndex(std::string_view v) {
    // Accepts the index bare or in a matching pair of double quotes; empty and negative values are
    // refused below.
    if (!v.empty() && v.front() == '"' && v.size() >= 2 && v.back() == '"') v = v.substr(1, v.size() - 2);
    int n = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    if (ec != std::errc() || end != v.data() + v.size() || n < 0) return std::nullopt;
    return n;
}

} // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, const Color& baseColor) {
    std::vector<TextRun> runs;
    std::vector<Color> stack{baseColor};
    std::string pending;
    auto flush = [&] {
        if (pending.empty()) return;
        // Joins text to the previous run of the same colour, for instance after a colour pair with
        // nothing inside; a sprite run in between keeps them apart.
        if (!runs.empty() && runs.back().sprite < 0 && runs.back().color == stack.back())
            runs.back().text += pending;
        else
            runs.push_back({pending, stack.back(), -1});
        pending.clear();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos) {
                const std::string_view tag = text.substr(i + 1, close - i - 1);
                bool understood = false;
                if (tag.starts_with("color=")) {
                    if (auto c = ParseHexColor(tag.substr(6))) {
                        flush();
                        stack.push_back(*c);
                        understood = true;
                    }
                } else if (tag == "/color") {
                    // The base colour at the bottom stays on the stack, so there is always a
                    // current colour.
                    if (stack.size() > 1) {
                        flush();
                        stack.pop_back();
                        understood = true;
                    }
                } else if (tag.starts_with("sprite=")) {
                    if (auto n = ParseIndex(tag.substr(7))) {
                        flush();
                        runs.push_back({{}, stack.back(), *n});
                        understood = true;
                    }
                }
                if (understood) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // A refused tag gives up just its opening bracket here and scanning resumes at the next
        // character, so the sprite in <b<sprite=2> is still found after a literal <b.
        pending += text[i];
        ++i;
    }
    // Writes out the text after the last tag; a colour left open simply runs to the end.
    flush();
    return runs;
}

std::string RichText::StripTags(std::string_view text) {
    std::string out;
    // Sprite runs carry empty text and add nothing, and the colour passed in has no effect on the
    // result.
    for (const TextRun& r : Parse(text, Color::White()))
        out += r.text;
    return out;
}

} // namespace engine::ui
