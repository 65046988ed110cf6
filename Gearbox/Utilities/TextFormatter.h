#pragma once
// Shortens amounts for labels: below 1000 the whole number (rounded down), above it one of the suffixes
// K, M, B, T, q, Q, s, S, O, N, D, U with "0.0", "00.0" or "000" digits ("1.5K", "12.3M", "123B").
// Rounding follows the custom numeric formats the numbers were designed with: the value is first
// rounded to 7 significant digits, then to the digits shown with halves away from zero; the format is
// chosen before rounding, so 9.99 thousand shows as "10.0K".

#include <initializer_list>
#include <string>
#include <string_view>

namespace Gearbox::Utilities {

class TextFormatter {
public:
    static std::string FormatNumber(float number);
    /// `format` with every {i} replaced by the i-th argument ("Buy: {0}", "{0}/{1}"); a placeholder past
    /// the arguments, and any other text, stays as written.
    static std::string Format(std::string_view format, std::initializer_list<std::string_view> arguments);

    /// The decimal separator of the shortened formats ("." unless set).
    static void SetDecimalSeparator(std::string separator);
    static const std::string& DecimalSeparator();
};

} // namespace Gearbox::Utilities
