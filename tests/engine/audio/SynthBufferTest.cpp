/*
 * Checks the synthesizer by numbers measured from its output. Envelopes are read directly at
 * chosen times, tones and noise are mixed into a SynthBuffer that Finish turns into a clip, and a
 * filter is driven with a sine. LargestStep and PassedPower each reduce a signal to one figure
 * that the tests hold against a threshold.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/audio/OnePoleFilter.h"
#include "engine/audio/SynthBuffer.h"
#include "engine/audio/SynthEnvelope.h"
#include "engine/audio/SynthNoise.h"

using namespace engine;

namespace {

// Reads channel 0 alone. Starting at 1 keeps i - 1 from wrapping, and a clip of zero or one frame
// gives 0.
float LargestStep(const AudioClip& clip) {
    float step = 0.0f;
    for (std::size_t i = 1; i < clip.Frames(); ++i)
        step = std::fmax(step, std::fabs(clip.Sample(i, 0) - clip.Sample(i - 1, 0)));
    return step;
}

// The share of a signal's power a one-pole filter lets through at `hz`.
double PassedPower(OnePoleFilter::Kind kind, double cutoff, double hz) {
    OnePoleFilter filter(kind, cutoff, SynthBuffer::kSampleRate);
    // Both sums cover the same samples, so out / in is a power ratio with no need to divide by a
    // count.
    double in = 0, out = 0;
    for (int i = 0; i < SynthBuffer::kSampleRate; ++i) {
        const double x = std::sin(2.0 * 3.14159265358979 * hz * i / SynthBuffer::kSampleRate);
        const double y = filter.Process(x);
        if (i > SynthBuffer::kSampleRate / 10) { // past the filter's settling
            in += x * x;
            out += y * y;
        }
    }
    return out / in;
}

} // namespace

TEST(SynthEnvelope, EveryStageJoinsTheNextWithoutAStep) {
    const SynthEnvelope gated{.attack = 0.01, .decay = 0.2, .hold = 0.1, .release = 0.02};
    EXPECT_DOUBLE_EQ(gated.At(-0.001), 0.0);
    // The decay already runs during the attack: 0.5 * exp(-0.025) is about 0.488, not 0.5.
    EXPECT_NEAR(gated.At(0.005), 0.5 * std::exp(-0.005 / 0.2), 1e-12) << "half-way up the attack";
    EXPECT_NEAR(gated.At(0.1), gated.At(0.1 + 1e-7), 1e-5) << "the gate starts a release, not a cut";
    EXPECT_DOUBLE_EQ(gated.At(gated.Length()), 0.0);
    EXPECT_DOUBLE_EQ(gated.At(1.0), 0.0);
    // A decay of 0 means the level stays at 1, and with no hold given the note has no end.
    const SynthEnvelope held{.attack = 0.0, .decay = 0.0};
    EXPECT_DOUBLE_EQ(held.At(5.0), 1.0);
    EXPECT_TRUE(std::isinf(held.Length()));
}

TEST(SynthBuffer, TwoGatedNotesInARowJoinSmoothly) {
    // The coin's shape, low enough that the waves themselves move little between samples (a sine of peak 0.5
    // at 330 Hz: at most 0.024): a note cut at the top of its wave as the next begins.
    auto notes = [](double release, double attack) {
        // 16 whole cycles plus a quarter, so the 220 Hz sine stands at its peak when the second
        // note starts.
        const double join = 16.25 / 220.0;
        SynthBuffer b(0.3);
        b.AddTone(220.0, 0.8, 0.0, {.attack = 0.002, .decay = 0.5, .hold = join, .release = release});
        b.AddTone(330.0, 1.0, join, {.attack = attack, .decay = 0.11});
        return b.Finish("notes", 0.5f, 0.05);
    };
    EXPECT_LT(LargestStep(*notes(0.008, 0.004)), 0.03f);
    // With no release the first note drops from about 0.8 * exp(-0.074 / 0.5) = 0.69, which is
    // roughly 0.35 after scaling to the 0.5 peak.
    EXPECT_GT(LargestStep(*notes(0.0, 0.0)), 0.1f)
        << "the fixture's hard cut must click, or the check above shows nothing";
}

TEST(SynthBuffer, FinishScalesToThePeakAndFadesTheTail) {
    SynthBuffer b(0.2);
    b.AddTone(440, 3.0, 0.0, {.attack = 0.0});
    auto clip = b.Finish("tone", 0.6f, 0.05);
    EXPECT_EQ(clip->Name(), "tone");
    EXPECT_EQ(clip->SampleRate(), SynthBuffer::kSampleRate);
    EXPECT_EQ(clip->Frames(), static_cast<std::size_t>(0.2 * SynthBuffer::kSampleRate));
    EXPECT_NEAR(clip->Peak(), 0.6f, 1e-6f);
    EXPECT_FLOAT_EQ(clip->Sample(clip->Frames() - 1, 0), 0.0f);
    // Inside the fade nothing is louder than the fade allows.
    const std::size_t fade = static_cast<std::size_t>(0.05 * SynthBuffer::kSampleRate);
    // k counts back from the last frame, whose zero is checked above, so the bound rises linearly
    // from the clip's end.
    for (std::size_t k = 1; k < fade; k += 97)
        EXPECT_LE(std::fabs(clip->Sample(clip->Frames() - 1 - k, 0)), 0.6f * k / fade + 1e-6f);
}

TEST(SynthBuffer, TheSameCallsMakeTheSameSamples) {
    auto make = [](std::uint32_t seed) {
        SynthBuffer b(0.1);
        SynthNoise noise(seed);
        b.AddNoise(noise, 1.0, 0.0, {.attack = 0.001, .decay = 0.03}, 6000, 800);
        b.AddTone(2000, 0.5, 0.01, {.decay = 0.02});
        return b.Finish("n", 0.5f, 0.01);
    };
    EXPECT_EQ(make(7)->Samples(), make(7)->Samples());
    // Guards the check above: if the noise never reached the clip, both seeds would give the same
    // tone.
    EXPECT_NE(make(7)->Samples(), make(8)->Samples());
}

TEST(OnePoleFilter, LowAndHighPassSplitTheBandAtTheCutoff) {
    using K = OnePoleFilter::Kind;
    // A one-pole low-pass passes about 1 / (1 + (hz / cutoff)^2) of the power: 0.99 at 100 Hz and
    // 0.01 at 10000 Hz here.
    EXPECT_GT(PassedPower(K::LowPass, 1000, 100), 0.95);
    EXPECT_LT(PassedPower(K::LowPass, 1000, 10000), 0.05);
    EXPECT_LT(PassedPower(K::HighPass, 1000, 100), 0.05);
    EXPECT_GT(PassedPower(K::HighPass, 1000, 10000), 0.8);
    EXPECT_NEAR(PassedPower(K::LowPass, 1000, 1000), 0.5, 0.1) << "half the power at the cutoff";
    EXPECT_DOUBLE_EQ(PassedPower(K::LowPass, 0, 10000), 1.0) << "a cutoff of 0 passes everything";
}
