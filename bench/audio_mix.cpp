// One 512-frame device buffer of 32 pitched one-shots mixed by AudioMixer, against a hand-written loop doing
// the same linear-interpolation resampling and summing with none of the mixer's bookkeeping.

#include "bench/RatioReporter.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

namespace {

constexpr int kVoices = 32;
constexpr int kFrames = 512;
constexpr float kPitch = 1.3f;

// Built once and shared by both benchmarks, so they read the same samples. With an amplitude of
// 0.01, 32 voices sum to at most 0.32, well inside the clamp.
std::shared_ptr<const engine::AudioClip> LongClip() {
    static auto clip = [] {
        std::vector<float> s(44100 * 20);
        for (std::size_t i = 0; i < s.size(); ++i)
            s[i] = 0.01f * std::sin(0.05f * static_cast<float>(i));
        return std::make_shared<const engine::AudioClip>("bench", 44100, 1, std::move(s));
    }();
    return clip;
}

void BM_AudioMixer(benchmark::State& state) {
    engine::AudioMixer mixer(48000, 2);
    auto source = mixer.CreateSource();
    mixer.SetSourcePitch(source, kPitch);
    for (int i = 0; i < kVoices; ++i)
        mixer.Play(source, LongClip(), 1.0f, true);
    std::vector<float> out(kFrames * 2);
    for (auto _ : state) {
        mixer.Mix(out.data(), kFrames);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_AudioMixer);

void BM_PlainLoop(benchmark::State& state) {
    auto clip = LongClip();
    const float* data = clip->Samples().data();
    const double length = static_cast<double>(clip->Frames());
    // Source frames per output frame: 1.3 * 44100 / 48000 is about 1.194, so one buffer moves each
    // voice on by roughly 611 frames.
    const double step = kPitch * 44100.0 / 48000.0;
    // Declared outside the timed loop, so voices carry on from buffer to buffer.
    std::vector<double> positions(kVoices, 0.0);
    std::vector<float> out(kFrames * 2);
    for (auto _ : state) {
        std::fill(out.begin(), out.end(), 0.0f);
        for (double& pos : positions) {
            for (int i = 0; i < kFrames; ++i) {
                const std::size_t i0 = static_cast<std::size_t>(pos);
                const float frac = static_cast<float>(pos - static_cast<double>(i0));
                // At position 2.25 the result is a quarter of the way from sample 2 to sample 3.
                // After the last frame the neighbour is frame 0, which avoids reading past the
                // end.
                const float a = data[i0], b = data[i0 + 1 < clip->Frames() ? i0 + 1 : 0];
                const float s = a + frac * (b - a);
                out[i * 2] += s;
                out[i * 2 + 1] += s;
                pos += step;
                // One subtraction is enough because a step is far shorter than the clip.
                if (pos >= length) pos -= length;
            }
        }
        for (float& s : out)
            s = std::clamp(s, -1.0f, 1.0f);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainLoop);

} // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter;
    if (!bench::RunAll(argc, argv, reporter)) return 1;
    // The 1.5 is only printed as the target. The exit code turns 1 when a side measured nothing,
    // for example when filtered out, not when the ratio is above it.
    reporter.PrintRatio("audio_mix_vs_plain_loop", "BM_AudioMixer", "BM_PlainLoop", 1.5);
    return reporter.ExitCode();
}
