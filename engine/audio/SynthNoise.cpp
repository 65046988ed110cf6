/*
 * Steps a 32-bit xorshift generator, whose state must never be zero.
 */
#include "engine/audio/SynthNoise.h"

namespace engine {

float SynthNoise::Next() {
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    return static_cast<float>(_state) / 2147483648.0f - 1.0f;
}

} // namespace engine
