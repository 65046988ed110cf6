#pragma once
// Small clips whose every sample is known, for checking what the mixer makes of them.

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace audio_test {

/// `frames` frames of the constant `level` (mono).
inline std::shared_ptr<const engine::AudioClip> Constant(std::size_t frames, float level, int rate = 48000,
                                                         std::string name = "constant") {
    return std::make_shared<const engine::AudioClip>(std::move(name), rate, 1,
                                                     std::vector<float>(frames, level));
}

/// A sine of `cycles` whole cycles over `frames` frames (mono), so it loops seamlessly.
inline std::shared_ptr<const engine::AudioClip> Sine(std::size_t frames, int cycles, float amp,
                                                     int rate = 48000, std::string name = "sine") {
    std::vector<float> s(frames);
    for (std::size_t i = 0; i < frames; ++i)
        s[i] = amp * static_cast<float>(std::sin(2.0 * std::numbers::pi * cycles * static_cast<double>(i) /
                                                 static_cast<double>(frames)));
    return std::make_shared<const engine::AudioClip>(std::move(name), rate, 1, std::move(s));
}

/// Frames of interleaved `buffer` (with `channels`) whose first channel is not silent.
inline int SoundingFrames(const std::vector<float>& buffer, int channels = 2, float threshold = 1e-6f) {
    int n = 0;
    for (std::size_t i = 0; i < buffer.size(); i += static_cast<std::size_t>(channels))
        if (std::fabs(buffer[i]) > threshold) ++n;
    return n;
}

} // namespace audio_test
