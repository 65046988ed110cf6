/*
 * Builds label text from floats and from format strings with numbered placeholders. FormatNumber
 * picks the largest suffix threshold that does not exceed the value, divides by it and gives the
 * quotient to FormatFixed, which rounds in integer arithmetic. The decimal separator is a single
 * string shared by all callers, so setting it changes every later shortened number.
 */
#include "Gearbox/Utilities/TextFormatter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>

namespace Gearbox::Utilities {

namespace {

// The threshold is inclusive: exactly 1000 already takes K and reads "1.0K" with the default
// separator.
struct Suffix {
    float threshold;
    const char* suffix;
};

// Thresholds are 32-bit floats, in ascending order (the search relies on it).
constexpr std::array<Suffix, 12> kSuffixes = {{
    {1e3f, "K"},
    {1e6f, "M"},
    {1e9f, "B"},
    {1e12f, "T"},
    {1e15f, "q"},
    {1e18f, "Q"},
    {1e21f, "s"},
    {1e24f, "S"},
    {1e27f, "O"},
    {1e30f, "N"},
    {1e33f, "D"},
    {1e36f, "U"},
}};

// A function-local static is built on first use, so it is ready even for calls made during static
// initialisation.
std::string& Separator() {
    static std::string separator = ".";
    return separator;
}

// n may be at most 18, since 10^19 no longer fits in 64 signed bits.
std::int64_t Pow10(int n) {
    std::int64_t p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

// v (>= 1, finite) with at least `minInt` integer digits and `decimals` decimals.
std::string FormatFixed(float v, int minInt, int decimals) {
    // Seven significant digits of the exact value of v: "d.dddddde+XX".
    char buf[32];
    // Precision 6 puts six digits after the point, seven in all: 12.34567 becomes "1.234567e+01",
    // read below as digits 1234567 and exponent 1.
    auto res =
        std::to_chars(buf, buf + sizeof(buf), static_cast<double>(v), std::chars_format::scientific, 6);
    const std::string text(buf, res.ptr);
    const auto e = text.find('e');
    std::int64_t digits = 0;
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] != '.') digits = digits * 10 + (text[i] - '0');
    const int exponent = std::atoi(text.c_str() + e + 1);

    // digits * 10^(exponent - 6) scaled to whole units of the last shown decimal, halves away from zero.
    const int scale = exponent - 6 + decimals;
    std::int64_t units;
    // For 12.34567 with one decimal the scale is 1 - 6 + 1 = -4, so 1234567 / 10000 gives 123
    // units of a tenth, shown as "12.3".
    if (scale >= 0) {
        units = digits * Pow10(scale);
    } else if (-scale > 18) {
        units = 0;
    } else {
        const std::int64_t p = Pow10(-scale);
        units = digits / p;
        // Comparing twice the remainder with p tests for a half without fractions; an exact half
        // rounds up.
        if ((digits % p) * 2 >= p) ++units;
    }

    const std::int64_t unit = Pow10(decimals);
    std::string integer = std::to_string(units / unit);
    if (static_cast<int>(integer.size()) < minInt) integer.insert(0, minInt - integer.size(), '0');
    if (decimals == 0) return integer;
    std::string fraction = std::to_string(units % unit);
    // Leading zeros of the fraction are lost in the integer: with two decimals, a remainder of 5
    // has to read "05".
    if (static_cast<int>(fraction.size()) < decimals) fraction.insert(0, decimals - fraction.size(), '0');
    return integer + Separator() + fraction;
}

} // namespace

std::string TextFormatter::FormatNumber(float number) {
    // Not a number has no amount to show.
    if (std::isnan(number)) return "0";

    const Suffix* found = nullptr;
    // Values below 1000, including all negative ones, leave found null and are printed whole.
    for (const Suffix& s : kSuffixes) {
        if (s.threshold > number) break;
        found = &s;
    }
    if (!found) {
        // Whole numbers below 1000; amounts beyond the 32-bit range show its end instead of garbage.
        const double f = std::floor(static_cast<double>(number));
        const double lo = static_cast<double>(std::numeric_limits<std::int32_t>::min());
        return std::to_string(static_cast<std::int32_t>(f < lo ? lo : f));
    }
    const float v = number / found->threshold;
    // Infinity passes every threshold, so it ends up with the last suffix, U.
    if (std::isinf(v)) return std::string("\u221E") + found->suffix;
    if (v < 10.0f) return FormatFixed(v, 1, 1) + found->suffix;
    if (v < 100.0f) return FormatFixed(v, 2, 1) + found->suffix;
    // The suffix is fixed before rounding, so 999600 becomes 999.6 and then "1000K", not "1.0M".
    return FormatFixed(v, 3, 0) + found->suffix;
}

void TextFormatter::SetDecimalSeparator(std::string separator) {
    Separator() = std::move(separator);
}

// The reference is to the shared string itself, so its text changes with the next
// SetDecimalSeparator.
const std::string& TextFormatter::DecimalSeparator() {
    return Separator();
}

// Makes one pass over the format; inserted arguments are not scanned again, so "{1}" inside an
// argument stays as text.
std::string TextFormatter::Format(std::string_view format,
                                  std::initializer_list<std::string_view> arguments) {
    std::string out;
    out.reserve(format.size());
    std::size_t at = 0;
    while (at < format.size()) {
        const std::size_t open = format.find('{', at);
        const std::size_t close = open == std::string_view::npos ? open : format.find('}', open);
        if (close == std::string_view::npos) break;
        std::size_t index = 0;
        const char* first = format.data() + open + 1;
        const char* last = format.data() + close;
        const auto [end, error] = std::from_chars(first, last, index);
        out.append(format.substr(at, open - at));
        // The whole text between the braces must be a number, so "{}", "{-1}" and "{1x}" are
        // copied unchanged.
        if (error == std::errc() && end == last && first != last && index < arguments.size())
            out.append(*(arguments.begin() + index));
        else
            out.append(format.substr(open, close - open + 1));
        at = close + 1;
    }
    out.append(format.substr(std::min(at, format.size())));
    return out;
}

} // namespace Gearbox::Utilities
