#pragma once
// A mono buffer that synthesised layers are mixed into: sine tones and filtered noise, each under its own
// envelope, a tremolo over the whole, and a finish that scales the sum to a peak and fades its tail before
// it becomes a clip. The building blocks of the sounds a game describes; what they add up to is the game's.
// Deterministic: the same calls give the same samples on every run.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SynthEnvelope.h"

namespace engine {

class SynthNoise;

class SynthBuffer {
public:
    static constexpr int kSampleRate = 44100;

    /// Clips made so far in the process: a whole clip takes milliseconds, which a frame that plays it must
    /// not pay, so the tests watch that play never synthesises.
    static std::uint64_t ClipsMade();

    explicit SynthBuffer(double seconds);

    double Seconds() const { return static_cast<double>(_s.size()) / kSampleRate; }

    /// A sine of `freq` Hz at `amp` from `start` seconds under `envelope`, beginning at `phase` radians.
    void AddTone(double freq, double amp, double start, const SynthEnvelope& envelope, double phase = 0);
    /// Noise from `noise` at `amp` from `start` under `envelope`, through a low-pass at `lowPassHz` and then
    /// a high-pass at `highPassHz` (0: none).
    void AddNoise(SynthNoise& noise, double amp, double start, const SynthEnvelope& envelope,
                  double lowPassHz, double highPassHz);
    /// Swells the whole buffer by 1 ± `depth` at `rateHz`.
    void Tremolo(double rateHz, double depth);

    /// Scales the sum to `peak`, fades the last `fade` seconds to silence so the clip ends without a click,
    /// and makes the clip `name` of it (the buffer is left empty).
    std::shared_ptr<const AudioClip> Finish(const std::string& name, float peak, double fade);

private:
    std::size_t Frame(double seconds) const;

    std::vector<float> _s;
};

} // namespace engine
