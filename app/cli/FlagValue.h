#pragma once
// Reads the value of a command-line flag strictly: whole numbers as plain decimal digits within a bound
// (no sign, octal, hex or exponent, no silent wrap-around), real numbers finite and within a range. The
// error says what the flag accepts, with the bounds written out plainly.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

class FlagValue {
public:
    /// A whole number from 0 to `max` written in decimal digits (leading zeros read as decimal).
    static engine::Result<std::uint64_t> Decimal(std::string_view text, std::uint64_t max);
    /// A finite number from `min` to `max`, in ordinary or exponent notation.
    static engine::Result<double> Finite(std::string_view text, double min, double max);
    struct Size {
        int width = 0;
        int height = 0;
    };
    /// Two whole numbers from `min` to `max` joined by an `x` ("1080x1920").
    static engine::Result<Size> WindowSize(std::string_view text, int min, int max);
};
