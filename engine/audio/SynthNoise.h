#pragma once
// White noise for synthesised clips from a generator of its own, so that making a sound never shifts the
// game's seeded random sequence and the same seed always gives the same samples.

#include <cstdint>

namespace engine {

class SynthNoise {
public:
    explicit SynthNoise(std::uint32_t seed) : _state(seed ? seed : 1u) {}

    /// Uniform in [-1, 1).
    float Next();
    /// Uniform in [lo, hi).
    float Range(float lo, float hi) { return lo + (Next() * 0.5f + 0.5f) * (hi - lo); }

private:
    std::uint32_t _state;
};

} // namespace engine
