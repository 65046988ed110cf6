#pragma once
// Keeps the mix under full scale without clipping it: a gain that follows the loudest channel of each frame
// down within half a millisecond when it rises above the threshold and recovers over a tenth of a second,
// and, for the first frames of a sudden peak that the gain has not caught yet, a soft knee that bends
// samples above the threshold towards a ceiling below 1 instead of cutting them off. A mix that stays under
// the threshold passes through untouched.

namespace engine {

class AudioLimiter {
public:
    static constexpr float kThreshold = 0.8f;
    /// No sample leaves the limiter at or above this.
    static constexpr float kCeiling = 0.98f;

    explicit AudioLimiter(int sampleRate);

    /// Limits `frames` interleaved frames of `channels` in place.
    void Process(float* samples, int frames, int channels);
    /// `frames` frames of silence pass: the gain recovers as it would over them.
    void Rest(int frames);
    /// The gain applied to the last frame (1: no reduction).
    float Gain() const;

private:
    float Knee(float v) const;

    float _attack;
    float _release;
    float _envelope = 0.0f;
};

} // namespace engine
