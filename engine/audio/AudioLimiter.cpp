/*
 * Follows the peak of each frame with an envelope, quick to rise and slow to fall, and divides the
 * threshold by it to get the gain. The knee then bends whatever still exceeds the threshold. The
 * envelope carries over between calls, so blocks must arrive in playing order, with Rest standing
 * in for silent ones.
 */
#include "engine/audio/AudioLimiter.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kAttackSeconds = 0.0005f;
constexpr float kReleaseSeconds = 0.12f;

float Coefficient(float seconds, int sampleRate) {
    // The share of the remaining distance covered per frame: 0.0005 s at 48000 Hz is 24 frames,
    // giving about 0.041.
    return 1.0f - std::exp(-1.0f / (seconds * static_cast<float>(sampleRate > 0 ? sampleRate : 48000)));
}
} // namespace

AudioLimiter::AudioLimiter(int sampleRate)
    : _attack(Coefficient(kAttackSeconds, sampleRate)), _release(Coefficient(kReleaseSeconds, sampleRate)) {}

float AudioLimiter::Gain() const {
    return _envelope > kThreshold ? kThreshold / _envelope : 1.0f;
}

float AudioLimiter::Knee(float v) const {
    const float a = std::fabs(v);
    if (a <= kThreshold) return v;
    // Slope 1 at the threshold, flattening towards the ceiling: continuous, so it adds no click.
    const float room = kCeiling - kThreshold;
    // An input of 1.0 comes out near 0.945.
    const float bent = kThreshold + room * std::tanh((a - kThreshold) / room);
    return std::copysign(std::fmin(bent, kCeiling * 0.9999f), v);
}

void AudioLimiter::Rest(int frames) {
    // Process with a peak of 0 shrinks the envelope by this factor each frame; the power does all
    // frames at once.
    if (_envelope > 0.0f && frames > 0) _envelope *= std::pow(1.0f - _release, static_cast<float>(frames));
}

void AudioLimiter::Process(float* samples, int frames, int channels) {
    for (int f = 0; f < frames; ++f) {
        float* frame = samples + static_cast<long>(f) * channels;
        float peak = 0.0f;
        for (int c = 0; c < channels; ++c)
            peak = std::fmax(peak, std::fabs(frame[c]));
        // NaN in, silence out: one bad voice must not poison the limiter's memory.
        if (!std::isfinite(peak)) {
            for (int c = 0; c < channels; ++c)
                frame[c] = 0.0f;
            continue;
        }
        _envelope += (peak > _envelope ? _attack : _release) * (peak - _envelope);
        if (_envelope <= kThreshold && peak <= kThreshold) continue;
        const float gain = Gain();
        for (int c = 0; c < channels; ++c)
            frame[c] = Knee(frame[c] * gain);
    }
}

} // namespace engine
