/*
 * Scans a line once from left to right, copying text through and swapping recognised colour tags
 * for terminal escape codes. A stack holds the codes of the colours still open, so a closing tag
 * can emit the enclosing colour again.
 */
#include "engine/core/TerminalColours.h"

#include <cctype>
#include <vector>

namespace engine {

namespace {
constexpr std::string_view kOpen = "<color=#";
constexpr std::string_view kClose = "</color>";
constexpr std::string_view kReset = "\x1b[39m";

bool IsHex(std::string_view digits) {
    for (char c : digits)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// Needs digits that passed IsHex, since std::stoi throws on text it cannot parse; "80" gives 128.
int Channel(std::string_view hex) {
    return std::stoi(std::string(hex), nullptr, 16);
}

/// The code that sets the colour of `hex` (RRGGBB), or empty when the tag at `at` is not a colour.
std::string OpenCode(std::string_view line, std::size_t at, std::size_t& length) {
    const std::size_t digitsAt = at + kOpen.size();
    for (std::size_t digits : {std::size_t{6}, std::size_t{8}}) {
        // The bounds test comes first, so a tag cut off by the end of the line is never read past
        // it.
        if (digitsAt + digits >= line.size() || line[digitsAt + digits] != '>') continue;
        const std::string_view hex = line.substr(digitsAt, digits);
        if (!IsHex(hex)) continue;
        // Counts the whole tag: 8 + 6 + 1 = 15 characters for <color=#FF8000>, which yields
        // 38;2;255;128;0.
        length = kOpen.size() + digits + 1;
        return "\x1b[38;2;" + std::to_string(Channel(hex.substr(0, 2))) + ";" +
               std::to_string(Channel(hex.substr(2, 2))) + ";" + std::to_string(Channel(hex.substr(4, 2))) +
               "m";
    }
    return {};
}
} // namespace

std::string TerminalColours::FromMarkup(std::string_view line) {
    std::string out;
    std::vector<std::string> open;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line.substr(i, kOpen.size()) == kOpen) {
            std::size_t length = 0;
            if (std::string code = OpenCode(line, i, length); !code.empty()) {
                out += code;
                open.push_back(std::move(code));
                i += length;
                continue;
            }
        } else if (line.substr(i, kClose.size()) == kClose && !open.empty()) {
            open.pop_back();
            // With red around blue, closing blue sends red's code again; closing red sends the
            // reset.
            out += open.empty() ? std::string(kReset) : open.back();
            i += kClose.size();
            continue;
        }
        out += line[i++];
    }
    // A line that leaves a colour open does not colour the next one.
    if (!open.empty()) out += kReset;
    return out;
}

} // namespace engine
