/*
 * Drives audio source components through a headless app and checks what reaches the null audio
 * server. The fixture puts a source with a half-second clip on an object in an empty scene; tests
 * call the component, move time on by stepping the app, then read the state back from the
 * component or from the server's voices, play history and captured output. Sound time follows the
 * app's steps, so nothing here waits in real time. Starting, stopping and pausing show on the
 * component at once, while checks that a stopped voice has left the server come after a step.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/null/NullAudioServer.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "tests/engine/audio/AudioTestClips.h"
#include "tests/support/TestApp.h"

using namespace engine;
using audio_test::Constant;
using testing_support::TestApp;

namespace {

// A headless app (so the null server) with one object carrying an audio source.
struct AudioSourceTest : ::testing::Test {
    TestApp app;
    AudioSource* source = nullptr;
    // Keeps a handle on the object beside the plain component pointer, so that a test can destroy
    // it.
    Ref<SceneObject> object;
    // 0.5 s at 48 kHz.
    std::shared_ptr<const AudioClip> halfSecond = Constant(24000, 0.5f, 48000, "half-second");

    void SetUp() override {
        app.LoadEmptyScene();
        auto& o = SceneObject::Create("speaker");
        object = Ref<SceneObject>(o);
        source = &o.AddComponent<AudioSource>(halfSecond);
        // One step before the test body, so each test begins with an object that has already been
        // through a frame.
        app.Step();
    }
    // Looked up on each call and not stored, because a test may replace the server. NullServer
    // returns null when another backend is in use, so this relies on the headless app.
    NullAudioServer& Server() { return *AudioSystem::Current().NullServer(); }
};

} // namespace

TEST_F(AudioSourceTest, HeadlessRunsUseTheNullServer) {
    ASSERT_NE(AudioSystem::Current().NullServer(), nullptr);
    EXPECT_EQ(AudioSystem::Current().Server().BackendName(), "null");
}

TEST_F(AudioSourceTest, PlayingRunsForTheClipsLengthThenEnds) {
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    app.StepSeconds(0.25f);
    EXPECT_TRUE(source->IsPlaying());
    // The tolerance allows for time moving in whole app steps.
    EXPECT_NEAR(source->PlaybackTime(), 0.25, 0.02);
    // 0.55 s in all, just past the 0.5 s clip. Once it has ended, the playback time reads exactly
    // 0.
    app.StepSeconds(0.3f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->PlaybackTime(), 0.0);
}

TEST_F(AudioSourceTest, PitchShortensWhatIsAlreadyPlayingAndPlayRestarts) {
    source->Play();
    app.StepSeconds(0.1f);
    source->Play(); // from the start again
    EXPECT_LT(source->PlaybackTime(), 0.01);
    // From here the clip lasts 0.25 s. After 0.2 s, 0.4 s of it are used up and the last 0.1 s
    // needs 0.05 s more, which the step of 0.07 s covers. Without the restart the clip would
    // already be over after the first step.
    source->SetPitch(2.0f);
    app.StepSeconds(0.2f); // 0.4 s of clip
    EXPECT_TRUE(source->IsPlaying());
    app.StepSeconds(0.07f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ALoopKeepsPlayingUntilStopped) {
    source->SetLoop(true);
    source->Play();
    // Four times the length of the clip, so only the loop can keep it playing.
    app.StepSeconds(2.0f);
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    app.Step();
    EXPECT_FALSE(source->IsPlaying());

    // Turning the loop off lets the pass under way finish.
    source->Play();
    app.StepSeconds(0.1f);
    // 0.1 s into a pass, so 0.4 s remain and the 0.45 s below run past its end.
    source->SetLoop(false);
    app.StepSeconds(0.45f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndUnPauseCarriesOn) {
    source->Play();
    app.StepSeconds(0.2f);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->IsPaused());
    const double held = source->PlaybackTime();
    // Twice the clip's length: a pause that let time run on would have ended the sound.
    app.StepSeconds(1.0f);
    EXPECT_NEAR(source->PlaybackTime(), held, 0.005);
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    app.StepSeconds(0.35f);
    EXPECT_FALSE(source->IsPlaying()) << "0.2 s before the pause and 0.3 s after finish the clip";
}

TEST_F(AudioSourceTest, OneShotsOverlapAndTheServerRecordsWhatWasAsked) {
    auto click = Constant(4800, 0.3f, 48000, "click");
    source->SetVolume(0.8f);
    source->SetPitch(1.5f);
    source->PlayOneShot(click, 0.5f);
    source->PlayOneShot(click, 1.0f);
    source->Play();
    // One-shots replace neither each other nor the source's own clip, so each play holds its own
    // voice.
    EXPECT_EQ(Server().VoiceCount(), 3);

    ASSERT_EQ(Server().History().size(), 3u);
    // The history runs from oldest to newest. It keeps the source's volume and the one-shot's
    // scale apart instead of storing their product.
    const PlayedSound& first = Server().History().front();
    EXPECT_EQ(first.clip, "click");
    EXPECT_FLOAT_EQ(first.volume, 0.8f);
    EXPECT_FLOAT_EQ(first.pitch, 1.5f);
    EXPECT_FLOAT_EQ(first.volumeScale, 0.5f);
    EXPECT_FALSE(first.loop);
    EXPECT_EQ(Server().PlayCount("click"), 2);
    EXPECT_EQ(Server().PlayCount("half-second"), 1);

    // 0.1 s clips at pitch 1.5 end within 0.07 s; the source keeps playing its own clip.
    app.StepSeconds(0.1f);
    // The source's own clip lasts 0.5 / 1.5 = 0.33 s, so it is still going after the one-shots
    // have ended.
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, TheHeadlessMixIsWhatWouldBeHeard) {
    auto& server = Server();
    // Without ramps the first captured frame is already at full level, and the count of sounding
    // frames is exact.
    server.SetRampFrames(0);
    server.SetCaptureOutput(true);
    AudioListener::SetVolume(0.5f);
    source->SetVolume(0.5f);
    source->PlayOneShot(Constant(4800, 0.8f, 48000, "tone"), 0.5f);
    // Twice the clip's 0.1 s, so the capture holds the whole sound, 4800 frames, followed by
    // silence.
    app.StepSeconds(0.2f);
    const auto& out = server.CapturedOutput();
    EXPECT_EQ(audio_test::SoundingFrames(out), 4800);
    // The clip's 0.8 times the listener's, the source's and the one-shot's 0.5 each: 0.1.
    EXPECT_FLOAT_EQ(out[0], 0.8f * 0.5f * 0.5f * 0.5f);
    EXPECT_FLOAT_EQ(AudioListener::Volume(), 0.5f);
}

TEST_F(AudioSourceTest, SoundRunsOnTheWallClockWhileTheGameIsPaused) {
    source->Play();
    // Stops scaled game time. Sound has to move by unscaled time, so the 0.5 s clip still ends
    // within the 0.6 s stepped here.
    Time::timeScale = 0.0f;
    app.StepSeconds(0.6f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, DisablingDeactivatingOrDestroyingStopsTheSound) {
    // A name for the failure messages and the action to try. act is a plain function pointer, so
    // the lambdas capture nothing and get the source as an argument.
    struct Case {
        const char* name;
        void (*act)(AudioSource&);
    };
    const Case cases[] = {
        {"disable the component", [](AudioSource& s) { s.SetEnabled(false); }},
        {"deactivate the object", [](AudioSource& s) { s.GetObject().SetActive(false); }},
    };
    for (const Case& c : cases) {
        // Looping keeps the clip from ending by itself, so any silence comes from the action.
        source->SetLoop(true);
        source->Play();
        source->PlayOneShot(halfSecond, 1.0f);
        c.act(*source);
        EXPECT_FALSE(source->IsPlaying()) << c.name;
        app.Step();
        EXPECT_EQ(Server().VoiceCount(), 0) << c.name << ": the clip and the one-shot both end";
        // Undoes both actions, whichever one was tried, so the next case starts from a live
        // source.
        source->SetEnabled(true);
        source->GetObject().SetActive(true);
        app.Step();
        EXPECT_FALSE(source->IsPlaying()) << c.name << ": coming back does not resume";
    }

    source->Play();
    EXPECT_EQ(Server().VoiceCount(), 1);
    // The component goes with its object, so from here on only the server is asked.
    SceneObject::Destroy(object.Get());
    app.Step();
    EXPECT_EQ(Server().VoiceCount(), 0);
}

TEST_F(AudioSourceTest, UnloadingTheSceneSilencesItsSources) {
    // A loop has no end of its own, so the voice can only disappear because the scene was
    // unloaded.
    source->SetLoop(true);
    source->Play();
    app.LoadEmptyScene("Tests/Other");
    app.Step();
    EXPECT_EQ(Server().VoiceCount(), 0);
}

TEST_F(AudioSourceTest, TheServerKeepsOnlyTheLatestPlaysButCountsThemAll) {
    // A headless session asks for thousands of sounds; the server must not hold every one of them.
    auto click = Constant(480, 0.3f, 48000, "click");
    // Exactly 40 more than the history holds, so plays 0 to 39 must be dropped.
    const int plays = static_cast<int>(NullAudioServer::kHistoryLimit) + 40;
    for (int i = 0; i < plays; ++i) {
        // Gives each play its own volume, i / plays, so the entries left in the history show which
        // plays they came from.
        source->SetVolume(static_cast<float>(i) / static_cast<float>(plays));
        source->PlayOneShot(click);
    }
    ASSERT_EQ(Server().History().size(), NullAudioServer::kHistoryLimit);
    EXPECT_FLOAT_EQ(Server().History().front().volume, 40.0f / static_cast<float>(plays)) << "the oldest go";
    EXPECT_FLOAT_EQ(Server().History().back().volume,
                    static_cast<float>(plays - 1) / static_cast<float>(plays));
    EXPECT_EQ(Server().TotalPlays(), plays);
    EXPECT_EQ(Server().PlayCount("click"), plays);
    // Clearing resets the running total too, not just the list of plays.
    Server().ClearHistory();
    EXPECT_TRUE(Server().History().empty());
    EXPECT_EQ(Server().TotalPlays(), 0);
}

TEST_F(AudioSourceTest, PlayingOnADisabledSourceOrWithoutAClipIsReported) {
    CaptureLogSink log;
    source->SetEnabled(false);
    source->Play();
    source->PlayOneShot(halfSecond);
    // Each refused call reports its own error and, as the total below shows, does not count as a
    // play.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.ContainsError("disabled audio source of 'speaker'"));
    EXPECT_EQ(Server().TotalPlays(), 0);

    source->SetEnabled(true);
    // A source without a clip and a one-shot given none are told apart by their messages.
    source->SetClip(nullptr);
    source->Play();
    source->PlayOneShot(nullptr);
    EXPECT_TRUE(log.ContainsError("has no clip"));
    EXPECT_TRUE(log.ContainsError("was given no clip"));
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWhenTheSourceBecomesLive) {
    auto& o = SceneObject::Create("jingle");
    // Inactive before the component is added, so the flag can be set before the source first
    // becomes live.
    o.SetActive(false);
    auto& s = o.AddComponent<AudioSource>(halfSecond);
    s.SetPlayOnAwake(true);
    app.Step();
    EXPECT_FALSE(s.IsPlaying());
    // Playback begins within this call; no step is needed before the source reports that it is
    // playing.
    o.SetActive(true);
    EXPECT_TRUE(s.IsPlaying());
}

TEST_F(AudioSourceTest, SettingsClampAndChangingTheClipStopsTheOldOne) {
    source->SetVolume(3.0f);
    EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
    // Negative pitch becomes 0, so a clip can stand still but not run backwards.
    source->SetPitch(-1.0f);
    EXPECT_FLOAT_EQ(source->Pitch(), 0.0f);
    source->SetPitch(1.0f);
    source->Play();
    source->SetClip(Constant(100, 0.1f, 48000, "other"));
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, SourcesStartAfreshOnAReplacedServer) {
    source->SetVolume(0.3f);
    source->Play();
    // The voice belonged to the old server, so the source must report that it is not playing
    // rather than ask the new server about an old id.
    AudioSystem::Current().UseServer(std::make_unique<NullAudioServer>());
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    // The volume was set before the swap and not again, so the source must keep its settings
    // itself and hand them to the new server.
    EXPECT_FLOAT_EQ(Server().History().back().volume, 0.3f);
}
