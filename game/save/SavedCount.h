#pragma once
// Arithmetic on the profile's 32-bit counts (coins, levels finished, balls bought, pending gifts): a count
// that would pass an end of the range stops there. A profile edited to the edge of the range, or a long
// enough life, then holds the largest count instead of wrapping round to a negative one.

#include <climits>

class SavedCount {
public:
    static constexpr int Add(int count, int delta) { return Clamped(static_cast<long long>(count) + delta); }
    static constexpr int Subtract(int count, int delta) {
        return Clamped(static_cast<long long>(count) - delta);
    }

private:
    static constexpr int Clamped(long long value) {
        return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
    }
};
