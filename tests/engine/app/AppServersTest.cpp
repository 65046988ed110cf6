#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/app/App.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/BuildKind.h"
#include "engine/platform/Files.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/null/NullRenderServer.h"
#include "engine/services/DesktopAnalyticsSdk.h"
#include "engine/services/DesktopHaptics.h"
#include "engine/services/DesktopPublisherSdk.h"
#include "engine/services/PlatformServices.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/DrawRecording.h"
#include "tests/support/TestApp.h"

using namespace engine;

// The harness boots through the same composition root as the executable: every backend is chosen before the
// first scene, the headless ones being null drawing and sound and the recording desktop services.
TEST(AppServers, TheHarnessRunsOnTheHeadlessServersOfTheRoot) {
    testing_support::TestApp app;
    EXPECT_NE(dynamic_cast<NullRenderServer*>(&RenderSystem::Get().Server()), nullptr);
    AudioSystem* audio = AudioSystem::Find();
    ASSERT_NE(audio, nullptr) << "chosen at start, not on first use";
    EXPECT_NE(audio->NullServer(), nullptr);
    EXPECT_NE(dynamic_cast<DesktopHaptics*>(&PlatformServices::Haptics()), nullptr);
    EXPECT_NE(dynamic_cast<DesktopPublisherSdk*>(&PlatformServices::Publisher()), nullptr);

    // Analytics lands in the run's (temporary) data directory.
    PlatformServices::Analytics().ProgressionEvent(ProgressionStatus::Start, "001");
    EXPECT_EQ(DesktopAnalyticsSdk::FilePath(), app.DataDir() / "analytics.jsonl");
    EXPECT_TRUE(Files::Exists(app.DataDir() / "analytics.jsonl"));
}

// The interface is drawn headless too (into the null server, when it records), as in a `--headless` run of
// the executable.
TEST(AppServers, HeadlessFramesDrawTheInterfaceLikeTheWindowedOnes) {
    testing_support::TestApp app;
    app.LoadEmptyScene();
    auto& canvas = ui::RectTransform::Create("Canvas");
    canvas.GetObject().AddComponent<ui::Canvas>();
    auto& box = ui::RectTransform::Create("Box", &canvas.GetTransform());
    box.GetObject().AddComponent<ui::Image>().SetColor(Color(0.25f, 0.5f, 0.75f, 1));
    auto& server = testing_support::RecordDraws();
    app.Step();
    bool drawn = false;
    for (const auto& pass : server.Passes2D())
        for (const Quad2D& q : pass.quads)
            drawn = drawn || (q.color.r == 0.25f && q.color.g == 0.5f && q.color.b == 0.75f);
    EXPECT_TRUE(drawn) << "the interface drawer is part of every run";
}

// What one run played or sent is not seen by the next: each app gets fresh services.
TEST(AppServers, EachAppStartsWithFreshRecordingServices) {
    {
        testing_support::TestApp first;
        PlatformServices::Haptics().Play(HapticPattern::Success);
        PlatformServices::Publisher().LevelStarted(3, nullptr, "");
        ASSERT_EQ(dynamic_cast<DesktopHaptics&>(PlatformServices::Haptics()).History().size(), 1u);
    }
    testing_support::TestApp second;
    EXPECT_TRUE(dynamic_cast<DesktopHaptics&>(PlatformServices::Haptics()).History().empty());
    EXPECT_TRUE(dynamic_cast<DesktopPublisherSdk&>(PlatformServices::Publisher()).Sent().empty());
}

TEST(AppServers, TheRunsBuildKindHoldsWhileTheAppLives) {
    {
        testing_support::TestAppOptions o;
        o.dev = !BuildKind::CompiledDev();
        testing_support::TestApp app(o);
        EXPECT_EQ(BuildKind::IsDev(), !BuildKind::CompiledDev());
        EXPECT_EQ(app.App().IsDevBuild(), BuildKind::IsDev());
    }
    EXPECT_EQ(BuildKind::IsDev(), BuildKind::CompiledDev());
}

// A driver that steps the app itself (the autoplay player) uses Start and Step; Run is the same loop.
TEST(App, StepRunsTheFrameLimitAndStartRefusesAnUnknownScene) {
    AppOptions o;
    o.headless = true;
    o.frames = 3;
    o.seed = 1;
    o.dataDir = (std::filesystem::temp_directory_path() / "shatterlane-app-step").string();
    {
        App app(o);
        if (!SceneRegistry::Find("Tests/AppStep")) SceneRegistry::Register("Tests/AppStep", [](Scene&) {});
        ASSERT_TRUE(app.Start(SceneRegistry::Find("Tests/AppStep")->buildIndex));
        int steps = 0;
        while (app.Step())
            ++steps;
        EXPECT_EQ(steps, 2) << "the third frame is the last";
        EXPECT_EQ(app.FramesRun(), 3);
        EXPECT_EQ(app.ExitCode(), 0);
        EXPECT_FALSE(app.Step());
        EXPECT_EQ(app.FramesRun(), 3);
    }
    {
        CaptureLogSink log;
        App app(o);
        EXPECT_FALSE(app.Start(1 << 20));
        EXPECT_EQ(app.ExitCode(), 1);
        EXPECT_EQ(app.Run(1 << 20), 1);
        EXPECT_EQ(app.FramesRun(), 0);
    }
    DataDirectory::Reset();
    std::filesystem::remove_all(o.dataDir);
}

// No window can open with SDL's dummy video driver: the app says so and ends with exit code 1 before any
// frame.
TEST(App, AWindowedRunWhoseWindowCannotOpenEndsWithAnError) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    CaptureLogSink log;
    {
        AppOptions o;
        o.seed = 1;
        o.dataDir = (std::filesystem::temp_directory_path() / "shatterlane-app-window").string();
        App app(o);
        if (!SceneRegistry::Find("Tests/NoWindow")) SceneRegistry::Register("Tests/NoWindow", [](Scene&) {});
        EXPECT_EQ(app.Run(SceneRegistry::Find("Tests/NoWindow")->buildIndex), 1);
        EXPECT_EQ(app.FramesRun(), 0);
        EXPECT_TRUE(log.ContainsError("Cannot open the game window"));
        std::filesystem::remove_all(o.dataDir);
    }
    DataDirectory::Reset();
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("SDL_AUDIODRIVER");
}
