#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLimiter.h"
#include "engine/audio/AudioMixer.h"
#include "game/services/sounds/SoundPlaces.h"
#include "game/services/sounds/SoundsContainer.h"
#include "tests/game/services/ServicesFixture.h"
#include "tests/game/services/SoundsTables.h"
#include "tests/support/PowerAboveFrequency.h"
#include "tests/support/WavFile.h"

namespace {

double CrossingsPerSecond(const engine::AudioClip& clip) {
    int crossings = 0;
    for (std::size_t i = 1; i < clip.Frames(); ++i)
        if ((clip.Sample(i - 1, 0) < 0) != (clip.Sample(i, 0) < 0)) ++crossings;
    return crossings / clip.Length();
}

double Rms(const engine::AudioClip& clip) {
    double sum = 0;
    for (float s : clip.Samples())
        sum += s * s;
    return std::sqrt(sum / static_cast<double>(clip.Samples().size()));
}

class ShippedSoundsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AssetDatabase::Clear();
        engine::AssetDatabase::SetRoot(ServicesTest::kSourceAssets);
    }
    void TearDown() override { engine::AssetDatabase::Clear(); }

    static const SoundInfo& Sound(SoundPlace place) {
        return engine::AssetDatabase::Get<SoundsContainer>(SoundsContainer::kAssetName).GetSound(place);
    }
    static const engine::AudioClip& Clip(SoundPlace place) { return *Sound(place).Clip; }
};

// What each sound must be like, roughly: how long, and how high (zero crossings per second).
struct Expectation {
    SoundPlace place;
    double minSeconds, maxSeconds;
    double minCrossings, maxCrossings;
};

} // namespace

TEST_F(ShippedSoundsTest, EachIsShortCleanAndPitchedForItsPlace) {
    const Expectation table[] = {
        {SoundPlace::Merge, 0.3, 1.0, 1500, 4000},     {SoundPlace::BuyBall, 0.2, 0.6, 1500, 3500},
        {SoundPlace::BottleHit, 0.1, 0.4, 4000, 8000}, {SoundPlace::BottleDestroy, 0.4, 1.2, 3000, 12000},
        {SoundPlace::UIClick, 0.02, 0.1, 2500, 3500},  {SoundPlace::BallRolling, 1.0, 1.0, 60, 600},
        {SoundPlace::Play, 0.2, 0.5, 1200, 2500},      {SoundPlace::NextLevel, 0.3, 0.7, 1200, 2500},
        {SoundPlace::Claim, 0.3, 0.8, 2000, 3500},     {SoundPlace::Menu, 0.2, 0.5, 700, 1200},
        {SoundPlace::StartRun, 0.2, 0.6, 700, 2000},   {SoundPlace::CameraSwitch, 0.05, 0.2, 2000, 8000},
        {SoundPlace::ToggleOn, 0.05, 0.2, 1500, 2800}, {SoundPlace::ToggleOff, 0.05, 0.2, 800, 1400},
        {SoundPlace::BuyRefused, 0.1, 0.4, 500, 700},  {SoundPlace::SellBall, 0.3, 0.6, 2600, 4000},
        {SoundPlace::GiftOpen, 0.3, 0.8, 2000, 5000},  {SoundPlace::ChestOpen, 0.4, 1.0, 1200, 3000},
        {SoundPlace::LevelWon, 0.8, 1.5, 1000, 2200},  {SoundPlace::LevelLost, 0.8, 1.5, 550, 800},
    };
    ASSERT_EQ(std::size(table), SoundPlaces::kAll.size()) << "every place has its expectation";
    for (const auto& e : table) {
        SCOPED_TRACE(std::string(SoundPlaces::Name(e.place)));
        const engine::AudioClip& clip = Clip(e.place);
        testing_support::KeepSound(clip.Name(), clip.Samples(), clip.SampleRate(), clip.Channels());
        EXPECT_GE(clip.Length(), e.minSeconds);
        EXPECT_LE(clip.Length(), e.maxSeconds);
        const double zc = CrossingsPerSecond(clip);
        EXPECT_GE(zc, e.minCrossings);
        EXPECT_LE(zc, e.maxCrossings);
        // Loud enough to hear, with headroom for several at once.
        EXPECT_GT(clip.Peak(), 0.3f);
        EXPECT_LE(clip.Peak(), 0.75f);
        EXPECT_GT(Rms(clip), 0.01);
        // No click at either end; the loop's end runs into its start instead.
        const float last = clip.Sample(clip.Frames() - 1, 0);
        if (e.place == SoundPlace::BallRolling) {
            EXPECT_NEAR(last, clip.Sample(0, 0), 0.02f);
        } else {
            EXPECT_NEAR(last, 0.0f, 1e-3f);
            EXPECT_NEAR(clip.Sample(0, 0), 0.0f, 1e-3f);
        }
    }
}

TEST_F(ShippedSoundsTest, TheGlassIsBrightWithoutHiss) {
    // Before, the crash's noise ran unfiltered to 22 kHz and its shards' overtones up to 22 kHz: a fifth
    // of its power lay above 8 kHz.
    for (SoundPlace place : {SoundPlace::BottleDestroy, SoundPlace::BottleHit}) {
        SCOPED_TRACE(std::string(SoundPlaces::Name(place)));
        const engine::AudioClip& clip = Clip(place);
        EXPECT_LT(testing_support::PowerShareAbove(clip.Samples(), clip.SampleRate(), 8000), 0.05);
        EXPECT_GT(testing_support::PowerShareAbove(clip.Samples(), clip.SampleRate(), 1500), 0.3)
            << "still glass: bright, not a thud";
    }
}

TEST_F(ShippedSoundsTest, TheCoinsTwoNotesJoinWithoutAClick) {
    // A note that stops dead mid-wave is a step in the samples, and a step sounds as a click: a burst of
    // every frequency. The coin's partials reach 6.6 kHz, so power above 8 kHz around its join is the click.
    auto clickAt = [](const engine::AudioClip& clip, double join) {
        const auto at = static_cast<std::ptrdiff_t>(join * clip.SampleRate());
        const std::vector<float> around(clip.Samples().begin() + at - 1024,
                                        clip.Samples().begin() + at + 1024);
        return testing_support::PowerShareAbove(around, clip.SampleRate(), 8000);
    };
    // The coin as it was: the first note gated without a release, the second struck at once.
    const std::string gated = R"({"Recipe": {"Length": 0.4, "Peak": 0.5, "Fade": 0.05, "Tones": [
        {"Frequency": 987.77, "Amplitude": 0.8, "Attack": 0.002, "Decay": 0.5, "Hold": 0.075, "Release": 0,
         "Partials": [{"Ratio": 1}, {"Ratio": 3, "Amplitude": 0.22, "Decay": 0.6}, {"Ratio": 5, "Amplitude": 0.08, "Decay": 0.4}]},
        {"Frequency": 1318.51, "Start": 0.075, "Attack": 0.002, "Decay": 0.11,
         "Partials": [{"Ratio": 1}, {"Ratio": 3, "Amplitude": 0.22, "Decay": 0.6}, {"Ratio": 5, "Amplitude": 0.08, "Decay": 0.4}]}]}})";
    const auto& clicking = engine::AssetDatabase::LoadFromText<SoundsContainer>(
        "GatedCoin", sounds_test::SoundsTable({{"BuyBall", gated}}));
    const double before = clickAt(*clicking.GetSound(SoundPlace::BuyBall).Clip, 0.075);
    ASSERT_GT(before, 5e-5) << "the gated fixture must click, or the check below shows nothing";
    EXPECT_LT(clickAt(Clip(SoundPlace::BuyBall), 0.073), before / 100);
}

// The heaviest break: every bottle of the lines breaking over a fifth of a second, so that the crash and
// the clink start again on every frame (the most OncePerFrameSound lets through), mixed at the table's
// volumes as the game's one sound source plays them.
TEST_F(ShippedSoundsTest, TheHeaviestBreakNeverReachesFullScale) {
    constexpr int kRate = 48000, kFrame = kRate / 60, kFrames = 12;
    engine::AudioMixer mixer(kRate, 2);
    const auto source = mixer.CreateSource();
    std::vector<float> mix;
    std::vector<float> chunk(static_cast<std::size_t>(kFrame) * 2);
    for (int frame = 0; frame < kFrames + 60; ++frame) {
        if (frame < kFrames)
            for (SoundPlace place : {SoundPlace::BottleDestroy, SoundPlace::BottleHit})
                mixer.Play(source, Sound(place).Clip, Sound(place).Volume, false);
        mixer.Mix(chunk.data(), kFrame);
        mix.insert(mix.end(), chunk.begin(), chunk.end());
    }
    testing_support::KeepSound("HeaviestBreak", mix, kRate, 2);

    // The same voices summed plainly: far past full scale, or this fixture tests nothing.
    std::vector<float> plain(mix.size() / 2, 0.0f);
    for (int frame = 0; frame < kFrames; ++frame)
        for (SoundPlace place : {SoundPlace::BottleDestroy, SoundPlace::BottleHit}) {
            const engine::AudioClip& clip = Clip(place);
            const double step = static_cast<double>(clip.SampleRate()) / kRate;
            for (std::size_t i = 0; frame * kFrame + i < plain.size(); ++i) {
                const auto at = static_cast<std::size_t>(static_cast<double>(i) * step);
                if (at >= clip.Frames()) break;
                plain[frame * kFrame + i] += Sound(place).Volume * clip.Sample(at, 0);
            }
        }
    float plainPeak = 0.0f;
    for (float v : plain)
        plainPeak = std::fmax(plainPeak, std::fabs(v));
    ASSERT_GT(plainPeak, 1.2f);

    int atFullScale = 0;
    float peak = 0.0f;
    for (float v : mix) {
        peak = std::fmax(peak, std::fabs(v));
        atFullScale += std::fabs(v) >= 0.999f;
    }
    EXPECT_EQ(atFullScale, 0);
    EXPECT_LT(peak, engine::AudioLimiter::kCeiling);
    EXPECT_GT(peak, 0.6f) << "the break is still loud";
}
