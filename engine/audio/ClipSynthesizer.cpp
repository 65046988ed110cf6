#include "engine/audio/ClipSynthesizer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace engine {

namespace {

constexpr double kRate = ClipSynthesizer::kSampleRate;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// A private generator, so that synthesising sounds never shifts the game's seeded random sequence.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : _state(seed ? seed : 1u) {}
    /// Uniform in [-1, 1).
    float Next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return static_cast<float>(_state) / 2147483648.0f - 1.0f;
    }
    float Range(float lo, float hi) { return lo + (Next() * 0.5f + 0.5f) * (hi - lo); }

private:
    std::uint32_t _state;
};

class Wave {
public:
    explicit Wave(double seconds) : _s(static_cast<std::size_t>(seconds * kRate), 0.0f) {}

    /// A sine partial from `start`, with a short linear attack and an exponential decay of time constant
    /// `decay`, lasting `length` seconds (to the end when 0).
    void Partial(double freq, double amp, double start, double decay, double attack = 0.003,
                 double length = 0, double phase = 0) {
        const std::size_t from = static_cast<std::size_t>(start * kRate);
        const std::size_t to =
            length > 0 ? std::min(_s.size(), from + static_cast<std::size_t>(length * kRate)) : _s.size();
        for (std::size_t i = from; i < to; ++i) {
            const double t = static_cast<double>(i - from) / kRate;
            const double env =
                (attack > 0 && t < attack ? t / attack : 1.0) * (decay > 0 ? std::exp(-t / decay) : 1.0);
            _s[i] += static_cast<float>(amp * env * std::sin(kTwoPi * freq * t + phase));
        }
    }

    /// Noise from `start` with an attack and exponential decay, shaped by a one-pole low-pass at `lowCut`
    /// Hz (0: none) and then a one-pole high-pass at `highCut` Hz (0: none).
    void NoiseBurst(Noise& noise, double amp, double start, double decay, double attack, double lowCut,
                    double highCut) {
        const double lpA = lowCut > 0 ? 1.0 - std::exp(-kTwoPi * lowCut / kRate) : 1.0;
        const double hpA = highCut > 0 ? std::exp(-kTwoPi * highCut / kRate) : 0.0;
        double lp = 0, hpIn = 0, hp = 0;
        for (std::size_t i = static_cast<std::size_t>(start * kRate); i < _s.size(); ++i) {
            const double t = static_cast<double>(i) / kRate - start;
            const double env = (attack > 0 && t < attack ? t / attack : 1.0) * std::exp(-t / decay);
            lp += lpA * (noise.Next() - lp);
            double x = lp;
            if (highCut > 0) {
                hp = hpA * (hp + x - hpIn);
                hpIn = x;
                x = hp;
            }
            _s[i] += static_cast<float>(amp * env * x);
        }
    }

    /// Scales to `peak`, then fades the last `fade` seconds to silence so the clip ends without a click.
    std::vector<float> Finish(float peak, double fade) {
        float max = 0.0f;
        for (float v : _s)
            max = std::max(max, std::fabs(v));
        const float scale = max > 0 ? peak / max : 0.0f;
        const std::size_t fadeFrames = std::min(_s.size(), static_cast<std::size_t>(fade * kRate));
        for (std::size_t i = 0; i < _s.size(); ++i) {
            float g = scale;
            const std::size_t fromEnd = _s.size() - 1 - i;
            if (fromEnd < fadeFrames) g *= static_cast<float>(fromEnd) / static_cast<float>(fadeFrames);
            _s[i] *= g;
        }
        return std::move(_s);
    }

    std::vector<float>& Samples() { return _s; }

private:
    std::vector<float> _s;
};

std::atomic<std::uint64_t> g_clipsMade{0};

std::shared_ptr<const AudioClip> Make(const std::string& name, std::vector<float> samples) {
    ++g_clipsMade;
    return std::make_shared<const AudioClip>(name, ClipSynthesizer::kSampleRate, 1, std::move(samples));
}

// A struck bell: the fundamental rings longest, the overtones fade faster.
void Bell(Wave& w, double freq, double amp, double start) {
    w.Partial(freq, amp, start, 0.22);
    w.Partial(freq * 2.0, amp * 0.35, start, 0.10);
    w.Partial(freq * 3.01, amp * 0.12, start, 0.05);
}

// A soft square (odd harmonics falling fast), gated from `start` for `length` seconds.
void CoinNote(Wave& w, double freq, double amp, double start, double length, double decay) {
    w.Partial(freq, amp, start, decay, 0.002, length);
    w.Partial(freq * 3, amp * 0.22, start, decay * 0.6, 0.002, length);
    w.Partial(freq * 5, amp * 0.08, start, decay * 0.4, 0.002, length);
}

// Thin glass: inharmonic partials that die within a tenth of a second.
void Clink(Wave& w, double freq, double amp, double start) {
    w.Partial(freq, amp, start, 0.10, 0.0008);
    w.Partial(freq * 2.32, amp * 0.5, start, 0.06, 0.0008);
    w.Partial(freq * 4.25, amp * 0.25, start, 0.035, 0.0008);
}

} // namespace

std::uint64_t ClipSynthesizer::ClipsMade() {
    return g_clipsMade;
}

std::shared_ptr<const AudioClip> ClipSynthesizer::Chime(const std::string& name) {
    Wave w(0.7);
    // C6, E6, G6: a rising major arpeggio.
    Bell(w, 1046.50, 1.0, 0.00);
    Bell(w, 1318.51, 0.9, 0.06);
    Bell(w, 1567.98, 0.85, 0.12);
    return Make(name, w.Finish(0.6f, 0.08));
}

std::shared_ptr<const AudioClip> ClipSynthesizer::Coin(const std::string& name) {
    Wave w(0.4);
    // B5 then E6: the familiar upward fourth of a picked-up coin.
    CoinNote(w, 987.77, 0.8, 0.0, 0.075, 0.5);
    CoinNote(w, 1318.51, 1.0, 0.075, 0.0, 0.11);
    return Make(name, w.Finish(0.5f, 0.05));
}

std::shared_ptr<const AudioClip> ClipSynthesizer::GlassClink(const std::string& name) {
    Wave w(0.3);
    Noise noise(0x6c696e6bu);
    Clink(w, 2350.0, 1.0, 0.0);
    w.NoiseBurst(noise, 0.35, 0.0, 0.004, 0.0005, 0.0, 3000.0);
    return Make(name, w.Finish(0.5f, 0.05));
}

std::shared_ptr<const AudioClip> ClipSynthesizer::GlassCrash(const std::string& name) {
    Wave w(0.85);
    Noise noise(0x63726173u);
    // The shatter: bright noise falling away, over a short dull thump.
    w.NoiseBurst(noise, 1.0, 0.0, 0.16, 0.002, 0.0, 1800.0);
    w.NoiseBurst(noise, 0.8, 0.0, 0.04, 0.001, 400.0, 0.0);
    // Shards landing: scattered small clinks.
    for (int i = 0; i < 9; ++i) {
        const double start = 0.02 + 0.5 * (noise.Next() * 0.5 + 0.5) * (0.3 + 0.7 * i / 9.0);
        Clink(w, noise.Range(2600.0f, 5200.0f), noise.Range(0.15f, 0.4f), start);
    }
    return Make(name, w.Finish(0.7f, 0.12));
}

std::shared_ptr<const AudioClip> ClipSynthesizer::Click(const std::string& name) {
    Wave w(0.05);
    w.Partial(1500.0, 1.0, 0.0, 0.008, 0.0008);
    w.Partial(3000.0, 0.3, 0.0, 0.004, 0.0008);
    return Make(name, w.Finish(0.4f, 0.01));
}

std::shared_ptr<const AudioClip> ClipSynthesizer::RollingHum(const std::string& name) {
    Wave w(1.0);
    Noise noise(0x68756d21u);
    // Whole-hertz frequencies over exactly one second: every partial ends where it began.
    w.Partial(55.0, 0.5, 0.0, 0.0, 0.0);
    w.Partial(110.0, 0.3, 0.0, 0.0, 0.0);
    w.Partial(165.0, 0.12, 0.0, 0.0, 0.0);
    // The grain of the track: many quiet partials at random phases read as a soft rumble, yet still loop.
    for (int f = 70; f <= 400; f += 3)
        w.Partial(f, 0.25 * 70.0 / f * noise.Range(0.3f, 1.0f), 0.0, 0.0, 0.0, 0.0, noise.Range(0.0f, 6.28f));
    // A slow swell, three times a second, as the ball turns.
    auto& s = w.Samples();
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] *= static_cast<float>(1.0 + 0.25 * std::sin(kTwoPi * 3.0 * static_cast<double>(i) / kRate));
    return Make(name, w.Finish(0.35f, 0.0));
}

} // namespace engine
