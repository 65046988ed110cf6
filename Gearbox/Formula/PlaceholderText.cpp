#include "Gearbox/Formula/PlaceholderText.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <type_traits>

namespace Gearbox::Formula {

namespace {
template <class T>
void AppendChars(std::string& out, T value) {
    // Positional notation of a double needs up to 309 integer digits and 17 significant ones after them.
    char buffer[400];
    std::to_chars_result r;
    if constexpr (std::is_floating_point_v<T>)
        r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    else
        r = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (r.ec != std::errc()) {
        out +=
            '?'; // cannot happen with this buffer; the evaluation then fails rather than using a wrong value
        return;
    }
    out.append(buffer, r.ptr);
}
} // namespace

std::optional<std::size_t> PlaceholderText::HighestPlaceholder(std::string_view formula) {
    std::optional<std::size_t> highest;
    std::string ignored;
    Substitute(formula, std::numeric_limits<std::size_t>::max(), ignored,
               [&](std::size_t i, std::string&) { highest = std::max(highest.value_or(0), i); });
    return highest;
}

void PlaceholderText::AppendNumber(std::string& out, int value) {
    AppendChars(out, value);
}
void PlaceholderText::AppendNumber(std::string& out, std::int64_t value) {
    AppendChars(out, value);
}
void PlaceholderText::AppendNumber(std::string& out, float value) {
    AppendChars(out, value);
}
void PlaceholderText::AppendNumber(std::string& out, double value) {
    AppendChars(out, value);
}

void PlaceholderText::Malformed(std::string_view formula, std::size_t position, const char* problem) {
    throw FormulaFormatError(std::string(formula), position, problem);
}

} // namespace Gearbox::Formula
