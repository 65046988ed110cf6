/*
 * Sums tones and noise into one float buffer, then turns it into a clip. Layers add up without
 * clipping, since Finish rescales the whole sum. Tremolo multiplies what is already there, so
 * layers added after it are not swelled.
 */
#include "engine/audio/SynthBuffer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>

#include "engine/audio/OnePoleFilter.h"
#include "engine/audio/SynthNoise.h"

namespace engine {

namespace {
constexpr double kRate = SynthBuffer::kSampleRate;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
std::atomic<std::uint64_t> g_clipsMade{0};
} // namespace

std::uint64_t SynthBuffer::ClipsMade() {
    return g_clipsMade;
}

SynthBuffer::SynthBuffer(double seconds)
    : _s(seconds > 0 ? static_cast<std::size_t>(seconds * kRate) : 0, 0.0f) {}

std::size_t SynthBuffer::Frame(double seconds) const {
    // Written as a negation so that NaN also gives 0. The clamp below keeps layer loops inside the
    // buffer: with one second of samples, 0.5 gives 22050 and 2.0 gives 44100.
    if (!(seconds > 0)) return 0;
    return std::min(_s.size(), static_cast<std::size_t>(seconds * kRate));
}

void SynthBuffer::AddTone(double freq, double amp, double start, const SynthEnvelope& envelope,
                          double phase) {
    const std::size_t from = Frame(start);
    // An ungated envelope has infinite length, which cannot be converted to a frame index.
    const std::size_t to = std::isfinite(envelope.Length()) ? Frame(start + envelope.Length()) : _s.size();
    for (std::size_t i = from; i < to; ++i) {
        const double t = static_cast<double>(i - from) / kRate;
        _s[i] += static_cast<float>(amp * envelope.At(t) * std::sin(kTwoPi * freq * t + phase));
    }
}

void SynthBuffer::AddNoise(SynthNoise& noise, double amp, double start, const SynthEnvelope& envelope,
                           double lowPassHz, double highPassHz) {
    // The filters start from rest for each layer, but the generator carries on, so reordering
    // noise calls changes the samples.
    OnePoleFilter low(OnePoleFilter::Kind::LowPass, lowPassHz, kRate);
    OnePoleFilter high(OnePoleFilter::Kind::HighPass, highPassHz, kRate);
    const std::size_t from = Frame(start);
    const std::size_t to = std::isfinite(envelope.Length()) ? Frame(start + envelope.Length()) : _s.size();
    for (std::size_t i = from; i < to; ++i) {
        const double t = static_cast<double>(i - from) / kRate;
        _s[i] += static_cast<float>(amp * envelope.At(t) * high.Process(low.Process(noise.Next())));
    }
}

void SynthBuffer::Tremolo(double rateHz, double depth) {
    for (std::size_t i = 0; i < _s.size(); ++i)
        _s[i] *= static_cast<float>(1.0 + depth * std::sin(kTwoPi * rateHz * static_cast<double>(i) / kRate));
}

std::shared_ptr<const AudioClip> SynthBuffer::Finish(const std::string& name, float peak, double fade) {
    float max = 0.0f;
    for (float v : _s)
        max = std::max(max, std::fabs(v));
    // A silent buffer has no peak to divide by and stays silent.
    const float scale = max > 0 ? peak / max : 0.0f;
    const std::size_t fadeFrames = Frame(fade);
    for (std::size_t i = 0; i < _s.size(); ++i) {
        float g = scale;
        const std::size_t fromEnd = _s.size() - 1 - i;
        // With four fade frames the last samples get 3/4, 2/4, 1/4 and 0 of the scale. A fade of 0
        // never enters here, so nothing divides by zero.
        if (fromEnd < fadeFrames) g *= static_cast<float>(fromEnd) / static_cast<float>(fadeFrames);
        _s[i] *= g;
    }
    ++g_clipsMade;
    return std::make_shared<const AudioClip>(name, kSampleRate, 1, std::move(_s));
}

} // namespace engine
