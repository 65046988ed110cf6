#pragma once
// The process-wide uniform random source, seedable so that a run replays from its seed. The mapping from
// generator output to ranges is our own, so a seed gives the same numbers on every standard library.

#include <cstdint>

namespace engine {

class Random {
public:
    static void InitState(std::uint64_t seed);
    /// Integer in [minInclusive, maxExclusive); returns min when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    /// Float in [min, max], both ends included.
    static float Range(float minInclusive, float maxInclusive);
    /// Float in [0, 1], both ends included.
    static float Value();
    /// Raw 32 random bits.
    static std::uint32_t Next();
};

} // namespace engine
