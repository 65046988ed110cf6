/*
 * Parses the whole text or fails, with an error that completes the caller's "must be ...".
 * WindowSize splits its text and hands both halves to Decimal, so the digit rules live in one
 * place.
 */
#include "app/cli/FlagValue.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace {
// Stream formatting drops padding zeros: 0.0001 and 1.0 print as "0.0001" and "1", where
// std::to_string would give "0.000100" and "1.000000".
std::string Plain(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}
} // namespace

engine::Result<std::uint64_t> FlagValue::Decimal(std::string_view text, std::uint64_t max) {
    const std::string wanted = "a whole number from 0 to " + std::to_string(max);
    bool digits = !text.empty();
    for (char c : text)
        digits = digits && c >= '0' && c <= '9';
    std::uint64_t value = 0;
    if (digits) {
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
        // from_chars reports overflow instead of wrapping, so 18446744073709551616 fails even when
        // max is UINT64_MAX.
        if (ec != std::errc() || end != text.data() + text.size() || value > max) digits = false;
    }
    if (!digits) return engine::Result<std::uint64_t>::Fail(wanted);
    return value;
}

engine::Result<double> FlagValue::Finite(std::string_view text, double min, double max) {
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars accepts "nan", and NaN makes both range comparisons false, so only isfinite stops
    // it.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
        value < min || value > max)
        return engine::Result<double>::Fail("a number from " + Plain(min) + " to " + Plain(max));
    return value;
}

engine::Result<FlagValue::Size> FlagValue::WindowSize(std::string_view text, int min, int max) {
    const std::string wanted = "WIDTHxHEIGHT in pixels, each a whole number from " + std::to_string(min) +
                               " to " + std::to_string(max) + " (e.g. 1080x1920)";
    // Splits at the first x: "1080x1920x2" leaves "1920x2" as the height, which Decimal refuses,
    // as it does the empty half of "x1920".
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) return engine::Result<Size>::Fail(wanted);
    auto width = Decimal(text.substr(0, x), static_cast<std::uint64_t>(max));
    auto height = Decimal(text.substr(x + 1), static_cast<std::uint64_t>(max));
    if (!width || !height || *width < static_cast<std::uint64_t>(min) ||
        *height < static_cast<std::uint64_t>(min))
        return engine::Result<Size>::Fail(wanted);
    return Size{static_cast<int>(*width), static_cast<int>(*height)};
}
