/*
 * Runs the SDL audio server on a real device thread, with SDL's disk driver writing the output to
 * a file, and checks the floats in it. A test opens the device, plays clips of constant level,
 * polls until the voices have ended and closes the device before it reads the file. Frames are
 * then counted by level, which works because ramps are off and each sound has a level of its own.
 * The last test names a driver that does not exist and checks that the app falls back to the null
 * server.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <unistd.h>
#include <vector>

#include <SDL.h>

#include "engine/app/App.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/null/NullAudioServer.h"
#include "engine/audio/sdl/SdlAudioServer.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "tests/engine/audio/AudioTestClips.h"
#include "tests/support/BrowserBuildSkip.h"
#include "tests/support/TestApp.h"

using namespace engine;
using audio_test::Constant;

namespace {

// Points SDL's disk driver at a temporary file for the life of the fixture; the file holds the device's
// raw output (stereo float at the device rate) once the device closes.
struct DiskAudio : ::testing::Test {
    std::filesystem::path file;
    void SetUp() override {
        SKIP_IN_BROWSER_BUILD("SDL audio thread (SDL is built without threads)");
        bool haveDisk = false;
        // The drivers depend on how SDL was built, so the list is asked for at run time and the
        // test is skipped when disk is not in it.
        for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i)
            haveDisk = haveDisk || std::string(SDL_GetAudioDriver(i)) == "disk";
        if (!haveDisk) GTEST_SKIP() << "this SDL was built without its disk audio driver";
        // The process id in the name keeps test processes that run at the same time from writing
        // to the same file.
        file = std::filesystem::temp_directory_path() /
               ("shatterlane-disk-" + std::to_string(getpid()) + ".raw");
        // Must be set before a device is opened, because SDL reads these variables when it starts
        // its audio.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    }
    void TearDown() override {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        std::error_code ec;
        // With an error code passed in, a missing file does not throw. That matters because
        // TearDown also runs after a skipped SetUp, when no file was written.
        std::filesystem::remove(file, ec);
    }
    std::vector<float> ReadOutput() const {
        std::ifstream in(file, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The division drops an incomplete float at the end of the file, and the copy below takes
        // only whole ones.
        std::vector<float> out(bytes.size() / sizeof(float));
        std::memcpy(out.data(), bytes.data(), out.size() * sizeof(float));
        return out;
    }
    // Polls every 10 ms for about 3 s at most, then asks once more so that a change during the
    // last sleep still counts. Needed because voices end on the audio thread, at a time the test
    // does not control.
    static bool WaitUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 300 && !done(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return done();
    }
    // Frames (both channels) within 1e-6 of `level`.
    static int FramesAt(const std::vector<float>& out, float level) {
        int n = 0;
        for (std::size_t i = 0; i + 1 < out.size(); i += 2)
            if (std::fabs(out[i] - level) < 1e-6f && std::fabs(out[i + 1] - level) < 1e-6f) ++n;
        return n;
    }
};

} // namespace

TEST_F(DiskAudio, TheDeviceOutputIsTheMixOfAOneShotAtAPitch) {
    auto opened = SdlAudioServer::Open({48000, 256});
    ASSERT_TRUE(opened) << opened.error();
    auto server = std::move(opened.value());
    EXPECT_STREQ(server->DriverName(), "disk");
    // The frame counts below hold only at 48 kHz, so a device with another rate ends the test
    // here.
    ASSERT_EQ(server->SampleRate(), 48000);
    // With ramps, the first and last frames of a sound would miss the exact level and drop out of
    // the count.
    server->SetRampFrames(0);

    auto a = server->CreateSource();
    server->SetSourceVolume(a, 0.5f);
    server->SetSourcePitch(a, 2.0f);
    // 0.1 s at 44.1 kHz, an octave up: 0.05 s, 2400 frames at 48 kHz.
    auto v = server->Play(a, Constant(4410, 0.5f, 44100), 1.0f, false);
    // The second sound starts only after the first has ended, so their levels, 0.25 and 0.125, do
    // not add up and each can be counted alone.
    ASSERT_TRUE(WaitUntil([&] { return !server->IsVoiceActive(v); }));
    auto b = server->CreateSource();
    auto w = server->Play(b, Constant(960, 0.125f, 48000), 1.0f, false);
    ASSERT_TRUE(WaitUntil([&] { return !server->IsVoiceActive(w); }));
    // A voice can be over before its last frames have gone through the device, so this leaves time
    // for them to be written.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    server.reset(); // closes the device, which flushes the file

    auto out = ReadOutput();
    // The file holds two floats per frame, and there is silence around the sounds, so it must be
    // longer than both together.
    ASSERT_GT(out.size(), 2u * (2400 + 960));
    EXPECT_EQ(FramesAt(out, 0.25f), 2400);
    EXPECT_EQ(FramesAt(out, 0.125f), 960);
    float peak = 0;
    for (float s : out)
        peak = std::max(peak, std::fabs(s));
    EXPECT_FLOAT_EQ(peak, 0.25f);
}

TEST_F(DiskAudio, AWindowedAppPlaysAudioSourcesThroughTheDevice) {
    // No window can open with the dummy video driver; the app still chooses its sound device.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    AppOptions options;
    options.headless = false;
    options.seed = 1;
    App app(options);
    // The registry outlives a single test, so the scene is registered only if it is not there yet.
    if (!SceneRegistry::Find("Tests/DiskAudio")) SceneRegistry::Register("Tests/DiskAudio", [](Scene&) {});
    SceneManager::LoadSceneImmediate("Tests/DiskAudio");
    auto& system = AudioSystem::Current();
    ASSERT_EQ(system.NullServer(), nullptr) << "a windowed run opens the device";
    // Must hold before the cast below, which does no check of its own.
    ASSERT_EQ(system.Server().BackendName(), "sdl");
    static_cast<SdlAudioServer&>(system.Server()).SetRampFrames(0);

    auto& speaker = SceneObject::Create("speaker").AddComponent<AudioSource>();
    app.Tick(1.0f / 60.0f);
    speaker.SetVolume(0.5f);
    speaker.PlayOneShot(Constant(4800, 0.75f, 48000), 0.5f);
    // No tick is made while waiting: the device's thread moves the sound on, and IsPlaying follows
    // it.
    ASSERT_TRUE(WaitUntil([&] { return !speaker.IsPlaying(); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    system.UseServer(std::make_unique<NullAudioServer>()); // closes the device

    auto out = ReadOutput();
    // The clip's 0.75 × the source's 0.5 × the one-shot's 0.5 = 0.1875, for the clip's full 4800
    // frames.
    EXPECT_EQ(FramesAt(out, 0.75f * 0.5f * 0.5f), 4800);
    unsetenv("SDL_VIDEODRIVER");
}

TEST(AudioDevice, AWindowedRunWithoutADeviceCarriesOnSilently) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    CaptureLogSink log;
    {
        AppOptions options;
        options.seed = 1;
        App app(options);
        // Opening the device fails for the unknown driver, and the app must put the null server in
        // its place instead of giving up.
        ASSERT_NE(AudioSystem::Current().NullServer(), nullptr);
        EXPECT_TRUE(log.ContainsError("the game runs without sound"));
        if (!SceneRegistry::Find("Tests/NoDevice")) SceneRegistry::Register("Tests/NoDevice", [](Scene&) {});
        SceneManager::LoadSceneImmediate("Tests/NoDevice");
        auto& speaker = SceneObject::Create("speaker").AddComponent<AudioSource>(Constant(480, 0.5f));
        speaker.Play();
        EXPECT_TRUE(speaker.IsPlaying());
        // The clip lasts 480 / 48000 = 0.01 s. With the null server it is the tick that moves
        // sound on, so 0.05 s is enough to end it without waiting.
        app.Tick(0.05f);
        EXPECT_FALSE(speaker.IsPlaying());
    }
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_VIDEODRIVER");
}
