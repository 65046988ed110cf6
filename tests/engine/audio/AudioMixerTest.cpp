/*
 * Plays clips of known samples into the mixer and compares the interleaved floats that come out,
 * along with voice counts, positions and voice states. The shared fixture gives a stereo mixer at
 * 48 kHz with gain ramps off and one source; a test sets levels and pitch, starts voices on the
 * source and then pulls frames. Playback moves by the number of frames mixed or advanced, not by
 * real time, so exact frame counts can be expected. Later tests turn ramps on, run a mixer without
 * output beside one that writes samples, and push the sum far enough to engage the limiter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLimiter.h"
#include "engine/audio/AudioMixer.h"
#include "tests/engine/audio/AudioTestClips.h"

using namespace engine;
using audio_test::Constant;
using audio_test::Sine;
using audio_test::SoundingFrames;

namespace {

struct MixerTest : ::testing::Test {
    // Output is interleaved stereo at 48 kHz: frame i has its left sample at out[i * 2] and its
    // right at out[i * 2 + 1].
    AudioMixer mixer{48000, 2};
    AudioMixer::SourceId source = 0;
    void SetUp() override {
        mixer.SetRampFrames(0); // exact levels from the first frame; ramps have their own test
        source = mixer.CreateSource();
    }
    std::vector<float> Mix(int frames) {
        // Filled with 99 rather than zero, so a frame that Mix leaves unwritten shows up as loud.
        // Checks for silence rely on this: Mix has to write the zeros itself.
        std::vector<float> out(static_cast<std::size_t>(frames) * 2, 99.0f);
        mixer.Mix(out.data(), frames);
        return out;
    }
};

// One row of the resampling table. expectedFrames is clipFrames × 48000 / (clipRate × pitch): 4410
// frames at 44100 Hz and pitch 1.5 give 4410 × 48000 / 66150 = 3200.
struct PitchCase {
    int clipRate;
    std::size_t clipFrames;
    float pitch;
    int expectedFrames;
};

class OneShotAtPitch : public MixerTest, public ::testing::WithParamInterface<PitchCase> {};

} // namespace

TEST_P(OneShotAtPitch, LastsTheResampledLengthAtTheSourceLevel) {
    const PitchCase c = GetParam();
    mixer.SetSourceVolume(source, 0.8f);
    mixer.SetSourcePitch(source, c.pitch);
    // The arguments after the clip are a volume scale for this play alone and whether it loops. An
    // id of 0 means that no voice was started.
    ASSERT_NE(mixer.Play(source, Constant(c.clipFrames, 0.5f, c.clipRate), 0.5f, false), 0u);

    // The 500 extra frames carry the mix past the end of the clip, so a voice that runs too long
    // is counted and a finished one has the chance to be freed.
    auto out = Mix(c.expectedFrames + 500);
    EXPECT_EQ(SoundingFrames(out), c.expectedFrames);
    // Constant input: every frame but the last (interpolated towards the end) is clip × volume × scale.
    for (int i = 0; i + 1 < c.expectedFrames; i += 97) {
        EXPECT_FLOAT_EQ(out[i * 2], 0.5f * 0.8f * 0.5f) << "frame " << i;
        EXPECT_FLOAT_EQ(out[i * 2 + 1], out[i * 2]) << "a mono clip reaches both channels";
    }
    EXPECT_EQ(mixer.VoiceCount(), 0) << "a finished one-shot frees its voice";
}

INSTANTIATE_TEST_SUITE_P(Rates, OneShotAtPitch,
                         ::testing::Values(PitchCase{48000, 4800, 1.0f, 4800}, // as is
                                           PitchCase{48000, 4800, 2.0f, 2400}, // octave up, half as long
                                           PitchCase{48000, 4800, 0.5f, 9600}, // octave down, twice as long
                                           PitchCase{24000, 2400, 1.0f, 4800}, // clip rate below the mixer's
                                           PitchCase{44100, 4410, 1.0f, 4800}, // 0.1 s at 44.1 kHz
                                           PitchCase{44100, 4410, 1.5f, 3200})); // 0.1 s / 1.5

TEST_F(MixerTest, ResamplingInterpolatesBetweenSamples) {
    // Half speed: every second output frame lies halfway between two clip samples.
    auto clip =
        std::make_shared<const AudioClip>("ramp", 48000, 1, std::vector<float>{0.0f, 0.2f, 0.4f, 0.6f});
    // At half pitch each output frame moves 0.5 clip frames, so the four samples last eight output
    // frames.
    mixer.SetSourcePitch(source, 0.5f);
    mixer.Play(source, clip, 1.0f, false);
    auto out = Mix(10);
    // Frame 7 sits at clip position 3.5, between the last sample 0.6 and the silence after it,
    // which gives 0.3. Frames 8 and 9 lie past the end and must be written as zero.
    const float expected[] = {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.3f, 0.0f, 0.0f};
    for (int i = 0; i < 10; ++i)
        EXPECT_NEAR(out[i * 2], expected[i], 1e-6f) << "frame " << i;
}

TEST_F(MixerTest, OverlappingOneShotsSumAndTheSumStaysBelowFullScale) {
    auto other = mixer.CreateSource();
    mixer.Play(source, Constant(1000, 0.25f), 1.0f, false);
    mixer.Play(source, Constant(500, 0.25f), 0.5f, false); // same source, overlapping, half as loud
    mixer.Play(other, Constant(200, 0.25f), 1.0f, false);
    // The clips last 1000, 500 and 200 frames, so the frames checked below fall where three, two,
    // one and no voices sound. The largest sum, 0.625, has to pass the limiter unchanged.
    auto out = Mix(1200);
    EXPECT_FLOAT_EQ(out[100 * 2], 0.25f + 0.125f + 0.25f);
    EXPECT_FLOAT_EQ(out[300 * 2], 0.25f + 0.125f);
    EXPECT_FLOAT_EQ(out[700 * 2], 0.25f);
    EXPECT_FLOAT_EQ(out[1100 * 2], 0.0f);

    // Six voices at 0.5 add up to 3.0, three times full scale, which only the limiter can bring
    // back under its ceiling.
    for (int i = 0; i < 6; ++i)
        mixer.Play(source, Constant(100, 0.5f), 1.0f, false);
    out = Mix(50);
    EXPECT_GT(out[10], AudioLimiter::kThreshold) << "a loud sum stays loud";
    EXPECT_LT(out[10], AudioLimiter::kCeiling) << "and never reaches full scale";
}

TEST_F(MixerTest, SourceVolumeAndPitchReachVoicesAlreadyPlaying) {
    mixer.Play(source, Constant(4800, 0.3f), 1.0f, false);
    mixer.Play(source, Constant(4800, 0.3f), 1.0f, false);
    Mix(1200); // a quarter of both clips at pitch 1
    mixer.SetSourceVolume(source, 0.5f);
    mixer.SetSourcePitch(source, 2.0f);
    // The first frame is 2 voices × 0.3 × 0.5 = 0.3, so the new volume applies at once to both.
    // 3000 frames are more than the rest of the clips needs, which leaves silence after the end.
    auto out = Mix(3000);
    EXPECT_FLOAT_EQ(out[0], 0.3f);
    // The remaining 3600 clip frames at double speed take 1800 output frames.
    EXPECT_EQ(SoundingFrames(out), 1800);
}

TEST_F(MixerTest, MasterVolumeScalesEverything) {
    mixer.SetMasterVolume(0.25f);
    mixer.Play(source, Constant(100, 0.8f), 1.0f, false);
    // The clip's 0.8 times the master's 0.25.
    EXPECT_FLOAT_EQ(Mix(10)[0], 0.2f);
    // Values above 1 are clamped, so the master volume can turn the mix down but not boost it.
    mixer.SetMasterVolume(7.0f);
    EXPECT_FLOAT_EQ(mixer.MasterVolume(), 1.0f);
}

TEST_F(MixerTest, ALoopRepeatsSeamlesslyUntilItsLoopIsTurnedOff) {
    // Four whole cycles in 480 frames, so the last sample leads straight back into the first and a
    // faulty wrap shows as a wrong value.
    auto clip = Sine(480, 4, 0.5f);
    auto voice = mixer.Play(source, clip, 1.0f, true);
    // Five full passes and 100 frames of a sixth. The index modulo 480 below maps each output
    // frame back to its clip frame.
    auto out = Mix(480 * 5 + 100);
    for (int i = 0; i < 480 * 5 + 100; i += 37)
        EXPECT_NEAR(out[i * 2], clip->Sample(static_cast<std::size_t>(i) % 480, 0), 1e-5f) << "frame " << i;
    EXPECT_TRUE(mixer.IsVoiceActive(voice));
    // The position is in seconds within the clip and starts over with each pass: 100 frames, not
    // 2500.
    EXPECT_NEAR(mixer.VoicePosition(voice), 100.0 / 48000.0, 1e-9);

    // Frame 100 of 480 has been reached, so turning the loop off leaves 380 frames to play.
    mixer.SetVoiceLoop(voice, false);
    out = Mix(1000);
    // An upper bound rather than an equality, because the sine crosses zero every 60 frames and
    // those frames do not count as sounding. The lower threshold keeps other quiet samples in the
    // count.
    EXPECT_LE(SoundingFrames(out, 2, 1e-9f), 380) << "the pass under way is the last one";
    EXPECT_FALSE(mixer.IsVoiceActive(voice));
}

TEST_F(MixerTest, APausedSourceHoldsItsPlaceAndCarriesOn) {
    // Sample i has the value i / 1000, so an output level tells which clip frame was played.
    auto clip = std::make_shared<const AudioClip>("count", 48000, 1, [] {
        std::vector<float> s(1000);
        for (int i = 0; i < 1000; ++i)
            s[i] = static_cast<float>(i) / 1000.0f;
        return s;
    }());
    auto voice = mixer.Play(source, clip, 1.0f, false);
    Mix(300);
    mixer.SetSourcePaused(source, true);
    // Far more than the 700 frames left in the clip: a voice that kept moving during the pause
    // would have ended by now.
    auto silent = Mix(5000);
    EXPECT_EQ(SoundingFrames(silent), 0);
    EXPECT_NEAR(mixer.VoicePosition(voice), 300.0 / 48000.0, 1e-9);
    EXPECT_TRUE(mixer.IsVoiceActive(voice)) << "paused is not ended";

    mixer.SetSourcePaused(source, false);
    auto out = Mix(10);
    // Clip frame 300 comes first, so nothing was skipped or repeated across the pause.
    EXPECT_FLOAT_EQ(out[0], 0.3f);
}

TEST_F(MixerTest, StopEndsAVoiceOrAWholeSource) {
    auto a = mixer.Play(source, Constant(10000, 0.5f), 1.0f, true);
    auto b = mixer.Play(source, Constant(10000, 0.5f), 1.0f, false);
    auto other = mixer.CreateSource();
    auto c = mixer.Play(other, Constant(10000, 0.5f), 1.0f, false);
    // Stopping shows in the voice queries at once, before another frame is mixed.
    mixer.StopVoice(a);
    EXPECT_FALSE(mixer.IsVoiceActive(a));
    EXPECT_EQ(mixer.ActiveVoiceCount(source), 1);
    // Ends the voice left on this source. The one on the other source must survive, which the
    // level of 0.5 and the count of 1 confirm.
    mixer.StopSource(source);
    EXPECT_FALSE(mixer.IsVoiceActive(b));
    EXPECT_TRUE(mixer.IsVoiceActive(c));
    auto out = Mix(100);
    EXPECT_FLOAT_EQ(out[0], 0.5f) << "only the other source is heard";
    EXPECT_EQ(mixer.VoiceCount(), 1);
}

TEST_F(MixerTest, GainChangesRampSoNothingClicks) {
    mixer.SetRampFrames(64);
    // As loud as the limiter lets through untouched.
    const float level = AudioLimiter::kThreshold;
    auto voice = mixer.Play(source, Constant(100000, level), 1.0f, false);
    auto start = Mix(128);
    // The ramp takes its first step on the first frame, so the output is already above zero there,
    // at about level / 64.
    EXPECT_GT(start[0], 0.0f);
    EXPECT_LT(start[0], 0.05f) << "a new voice fades in";
    // Frame 100 is past the 64 frames of the ramp, so the voice is at its full level.
    EXPECT_FLOAT_EQ(start[100 * 2], level);
    for (int i = 1; i < 128; ++i)
        EXPECT_LE(start[i * 2] - start[(i - 1) * 2], level / 64 + 1e-6f);

    mixer.StopVoice(voice);
    auto stop = Mix(128);
    EXPECT_GT(stop[0], 0.9f * level);
    // The fade falls by level / 64 per frame from the first frame on: 63 / 64 of the level at
    // frame 0, 1 / 64 at frame 62 and zero at frame 63, hence 63 sounding frames and not 64.
    EXPECT_EQ(SoundingFrames(stop), 63) << "fades out over the ramp, then ends";
    EXPECT_EQ(mixer.VoiceCount(), 0);
}

TEST_F(MixerTest, ADestroyedSourceFadesOutAndIsForgotten) {
    mixer.SetRampFrames(16);
    mixer.Play(source, Constant(1000, 0.5f), 1.0f, true);
    Mix(32);
    // The id is dead at once, while the looping voice still gets its ramp of 16 frames. The 32
    // frames mixed below cover that fade, after which the voice must be gone.
    mixer.DestroySource(source);
    EXPECT_FALSE(mixer.HasSource(source));
    EXPECT_EQ(mixer.Play(source, Constant(10, 0.5f), 1.0f, false), 0u) << "nothing starts on a dead source";
    Mix(32);
    EXPECT_EQ(mixer.VoiceCount(), 0);
    mixer.SetSourceVolume(source, 1.0f); // harmless
}

TEST_F(MixerTest, WhenEveryVoiceIsTakenTheOldestOneShotGivesWay) {
    auto hum = mixer.Play(source, Constant(100000, 0.01f), 1.0f, true);
    auto first = mixer.Play(source, Constant(100000, 0.01f), 1.0f, false);
    // Starts at 2 because the loop and the first one-shot already hold two voices, so this fills
    // the mixer exactly to its limit.
    for (int i = 2; i < AudioMixer::kMaxVoices; ++i)
        mixer.Play(source, Constant(100000, 0.01f), 1.0f, false);
    EXPECT_EQ(mixer.VoiceCount(), AudioMixer::kMaxVoices);
    // One play over the limit. It must succeed by taking the place of a voice, so the count stays
    // the same right after the call.
    auto latest = mixer.Play(source, Constant(100000, 0.01f), 1.0f, false);
    EXPECT_NE(latest, 0u);
    EXPECT_EQ(mixer.VoiceCount(), AudioMixer::kMaxVoices);
    EXPECT_FALSE(mixer.IsVoiceActive(first));
    EXPECT_TRUE(mixer.IsVoiceActive(hum)) << "the loop was older but is kept";
}

TEST(MixerChannels, StereoClipsKeepTheirSidesAndMonoOutputMixesThemDown) {
    // Two interleaved frames, each with 0.2 on the left and -0.4 on the right.
    auto clip =
        std::make_shared<const AudioClip>("stereo", 48000, 2, std::vector<float>{0.2f, -0.4f, 0.2f, -0.4f});
    AudioMixer stereo(48000, 2);
    stereo.SetRampFrames(0);
    stereo.Play(stereo.CreateSource(), clip, 1.0f, false);
    std::vector<float> out(4);
    stereo.Mix(out.data(), 2);
    EXPECT_FLOAT_EQ(out[0], 0.2f);
    EXPECT_FLOAT_EQ(out[1], -0.4f);

    AudioMixer mono(48000, 1);
    mono.SetRampFrames(0);
    mono.Play(mono.CreateSource(), clip, 1.0f, false);
    std::vector<float> m(2);
    mono.Mix(m.data(), 2);
    // Mono takes the average of the two sides, (0.2 - 0.4) / 2 = -0.1. A plain sum would give
    // -0.2.
    EXPECT_FLOAT_EQ(m[0], -0.1f);
}

TEST(MixerInput, BadNumbersSilenceInsteadOfPoisoningTheMix) {
    AudioMixer mixer(48000, 2);
    mixer.SetRampFrames(0);
    auto s = mixer.CreateSource();
    // A NaN volume must count as silence. Passed on, it would turn every sum it enters into NaN,
    // other voices included.
    mixer.SetSourceVolume(s, std::nanf(""));
    mixer.Play(s, Constant(100, 0.5f), 1.0f, false);
    auto t = mixer.CreateSource();
    // A negative scale is silenced too, rather than playing the clip inverted and three times as
    // loud.
    mixer.Play(t, Constant(100, 0.5f), -3.0f, false);
    std::vector<float> out(20);
    mixer.Mix(out.data(), 10);
    for (float v : out)
        EXPECT_EQ(v, 0.0f);

    // The clip itself replaces samples that are not finite, so NaN and infinity both read back as
    // 0.
    std::vector<float> bad = {0.5f, std::nanf(""), INFINITY};
    AudioClip clip("bad", 48000, 1, bad);
    EXPECT_EQ(clip.Sample(1, 0), 0.0f);
    EXPECT_EQ(clip.Sample(2, 0), 0.0f);
}

TEST(MixerAdvance, MovesPlaybackExactlyAsMixingDoesWithoutTheSamples) {
    // The same script on two mixers, one mixed and one only advanced, in uneven chunks: every voice is at
    // the same place, sounding or ended alike, after each chunk (ramps, pitch, loops, pauses, stops).
    AudioMixer mixed{48000, 2}, advanced{48000, 2};
    // One mixer and the ids it handed out. Voices are paired by their index in the list, since
    // each mixer gives its own ids, so both sides must start them in the same order.
    struct Side {
        AudioMixer* mixer;
        AudioMixer::SourceId slow, fast;
        std::vector<AudioMixer::VoiceId> voices;
    };
    Side sides[2] = {{&mixed, 0, 0, {}}, {&advanced, 0, 0, {}}};
    for (Side& s : sides) {
        s.slow = s.mixer->CreateSource();
        s.fast = s.mixer->CreateSource();
        s.mixer->SetSourcePitch(s.fast, 1.7f);
        s.mixer->SetSourceVolume(s.slow, 0.6f);
        // Between them the voices cover a resampled one-shot, a loop at pitch 1.7 and a one-shot
        // that combines a low clip rate with that pitch. Ramps keep their default length here, so
        // fades are part of the comparison.
        s.voices.push_back(s.mixer->Play(s.slow, Sine(3000, 5, 0.5f, 44100), 1.0f, false));
        s.voices.push_back(s.mixer->Play(s.fast, Constant(1000, 0.3f), 0.8f, true));
        s.voices.push_back(s.mixer->Play(s.fast, Constant(700, 0.2f, 22050), 1.0f, false));
    }
    std::vector<float> out;
    const int chunks[] = {1, 63, 64, 500, 2047, 17, 900, 3000, 5};
    for (int round = 0; round < 3; ++round)
        for (int frames : chunks) {
            SCOPED_TRACE(frames);
            out.assign(static_cast<std::size_t>(frames) * 2, 0.0f);
            mixed.Mix(out.data(), frames);
            advanced.Advance(frames);
            ASSERT_EQ(mixed.VoiceCount(), advanced.VoiceCount());
            for (std::size_t v = 0; v < sides[0].voices.size(); ++v) {
                EXPECT_EQ(mixed.IsVoiceActive(sides[0].voices[v]),
                          advanced.IsVoiceActive(sides[1].voices[v]));
                // Compared for equality, without a tolerance: advancing has to reach the same
                // position as mixing, to the last bit.
                EXPECT_EQ(mixed.VoicePosition(sides[0].voices[v]),
                          advanced.VoicePosition(sides[1].voices[v]));
            }
            // Between chunks, what a game does to its sounds.
            for (Side& s : sides) {
                // Pauses the fast source in rounds 0 and 2 and resumes it in round 1.
                if (frames == 500) s.mixer->SetSourcePaused(s.fast, round % 2 == 0);
                if (frames == 17) s.mixer->SetSourceVolume(s.slow, 0.2f);
                // By now round 1 has resumed the fast source, so the stopped loop can fade out in
                // the chunks that follow.
                if (frames == 900 && round == 1) s.mixer->StopVoice(s.voices[1]);
                // Added to both sides at the end of round 0. This is the loop that still plays at
                // the end.
                if (frames == 5 && round == 0)
                    s.voices.push_back(s.mixer->Play(s.slow, Constant(400, 0.1f), 1, true));
            }
        }
    EXPECT_EQ(advanced.VoiceCount(), 1)
        << "the one-shots ended, the stopped loop faded out, one loop plays on";
}

// Six voices of a 440 Hz sine at 0.5 each: a sum of 3, far over full scale, as when many bottles break at
// once.
struct LimiterTest : MixerTest {
    // Half a second, while the chord lasts a whole one, so the chord sounds through the entire
    // buffer.
    static constexpr int kFrames = 48000 / 2;
    void PlayLoudChord() {
        // All six start before any frame is mixed, so they run in phase and their peaks add up
        // fully.
        for (int i = 0; i < 6; ++i)
            mixer.Play(source, Sine(48000, 440, 0.5f), 1.0f, false);
    }
    // The jump in the left channel from the frame before, so frame must be at least 1.
    static float Step(const std::vector<float>& out, int frame) {
        return std::fabs(out[static_cast<std::size_t>(frame) * 2] -
                         out[static_cast<std::size_t>(frame - 1) * 2]);
    }
};

TEST_F(LimiterTest, ALoudSumIsTurnedDownSmoothlyNeverCutOff) {
    PlayLoudChord();
    auto out = Mix(kFrames);
    // The first peak comes before the gain can follow (the knee bends it); from the second on the gain holds.
    constexpr int kOnset = 480;
    // Three measures over different spans: peak counts from the start, largestStep leaves out the
    // first 10 ms and settledPeak the first 0.1 s.
    float peak = 0.0f, settledPeak = 0.0f, largestStep = 0.0f;
    for (int i = 1; i < kFrames; ++i) {
        const float v = std::fabs(out[static_cast<std::size_t>(i) * 2]);
        peak = std::fmax(peak, v);
        if (i > 4800) settledPeak = std::fmax(settledPeak, v);
        if (i > kOnset) largestStep = std::fmax(largestStep, Step(out, i));
    }
    EXPECT_LT(peak, AudioLimiter::kCeiling) << "never full scale, not even at the first peak";
    EXPECT_NEAR(settledPeak, AudioLimiter::kThreshold, 0.03f)
        << "once the gain has come down it holds the level";
    // The sum turned down to 0.8 moves at most 0.05 per sample; a larger step would be a corner in the wave.
    EXPECT_LT(largestStep, 0.06f);
    // Gain, not clipping: past the attack every sample is the sine scaled by one slowly moving gain.
    for (int i = 4800; i < 4800 + 109; ++i) {
        // The sum as it would be without the limiter. The 109 frames looked at are about one
        // period, since 48000 / 440 is 109.1.
        const double wave = 3.0 * std::sin(2.0 * 3.14159265358979 * 440.0 * i / 48000.0);
        // Near a zero crossing the division below would blow tiny differences up, so only larger
        // samples are compared. A peak of 3 comes out at the threshold, which makes the expected
        // gain threshold / 3.
        if (std::fabs(wave) > 0.5) {
            EXPECT_NEAR(out[static_cast<std::size_t>(i) * 2] / wave, AudioLimiter::kThreshold / 3.0, 0.01)
                << "frame " << i;
        }
    }
}

TEST_F(LimiterTest, TheGainComesBackOnceTheLoudPartIsOver) {
    PlayLoudChord();
    Mix(48000 + 100); // the chord, to its end
    Mix(48000);       // a second of silence
    mixer.Play(source, Constant(1000, 0.25f), 1.0f, false);
    EXPECT_FLOAT_EQ(Mix(10)[0], 0.25f) << "a quiet sound after a loud one is heard at its own level";

    PlayLoudChord();
    Mix(48000 + 100);
    // Advance must move the limiter's gain as well as the voices. Otherwise the gain would still
    // be low from the chord and the next sound would come out below 0.25.
    mixer.Advance(48000); // nobody listening: the gain recovers all the same
    mixer.Play(source, Constant(1000, 0.25f), 1.0f, false);
    EXPECT_FLOAT_EQ(Mix(10)[0], 0.25f);
}
