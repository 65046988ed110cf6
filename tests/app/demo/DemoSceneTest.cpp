#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/demo/DemoClickBurst.h"
#include "app/demo/DemoScene.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/null/NullAudioServer.h"
#include "engine/core/FindObjects.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/null/NullRenderServer.h"
#include "engine/sdl/SdlPlatform.h"
#include "tests/support/DrawRecording.h"
#include "tests/support/TestApp.h"

using namespace engine;
using demo::DemoClickBurst;
using demo::DemoScene;

namespace {

Vec2 ScreenOf(const char* objectName) {
    SceneObject* o = FindObjectByName(objectName);
    return Vec2(Camera::Main()->WorldToScreenPoint(o->GetTransform().Position()));
}

} // namespace

TEST(DemoScene, HeadlessTapBurstsParticlesAndPlaysTheClickThroughTheNullServers) {
    testing_support::TestApp app;
    DemoScene::Register();
    app.LoadScene("Demo");
    auto& server = testing_support::RecordDraws();
    app.Step();
    ASSERT_EQ(server.Passes().size(), 1u);
    EXPECT_GE(server.Passes()[0].meshes.size(), 12u) << "the ground and the primitives";
    EXPECT_TRUE(server.Passes()[0].desc.lighting.fog);
    EXPECT_GT(server.Passes()[0].desc.lighting.intensity, 0.0f) << "the sun lights the pass";
    ASSERT_FALSE(server.Passes2D().empty());
    EXPECT_GT(server.Passes2D()[0].quads.size(), 10u) << "the label's panel and glyphs";

    // Tap the ground in front of the hero sphere.
    Vec2 below = ScreenOf("Hero Sphere") - Vec2(0, 200);
    app.Tap(below);
    auto* click = app.Find<DemoClickBurst>();
    ASSERT_TRUE(click);
    EXPECT_EQ(click->Clicks(), 1);
    EXPECT_NEAR(click->LastHit().y, 0.0f, 1e-4f);
    EXPECT_NEAR(Camera::Main()->WorldToScreenPoint(click->LastHit()).x, below.x, 0.5f);
    auto* burst = app.Find<ParticleSystem>();
    ASSERT_TRUE(burst);
    EXPECT_GT(burst->ParticleCount(), 0);
    NullAudioServer* audio = AudioSystem::Current().NullServer();
    ASSERT_TRUE(audio);
    EXPECT_EQ(audio->PlayCount(demo::DemoClickBurst::kClinkClip), 1);

    // Tapping the sky finds no ground: nothing happens.
    app.Tap({270, 950});
    EXPECT_EQ(click->Clicks(), 1);
}

// Draws the demo offscreen through the real window path (SDL's offscreen video driver, no display) and
// checks the screenshot shows the lit sphere where the camera projects it.
TEST(DemoScene, OffscreenScreenshotShowsTheLitSphereWhereTheCameraPutsIt) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto dir = std::filesystem::temp_directory_path() / ("shatterlane-demo-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string shot = (dir / "demo.png").string();

    AppOptions o;
    o.frames = 4;
    o.seed = 1;
    o.dataDir = (dir / "data").string();
    o.assetsDir = SHATTERLANE_SOURCE_DIR "/assets";
    o.screenshot = shot;
    auto app = std::make_unique<App>(o); // windowed: the app opens the (offscreen) window itself
    DemoScene::Register();
    Input::InjectDown({400, 150}); // a tap on the ground in the first frame: a burst is in the picture
    const int rc = app->Run(SceneRegistry::Find(DemoScene::kPath)->buildIndex);
    auto* platform = app->GetRuntime().FindSubsystem<SdlPlatform>();
    if (!platform || !platform->IsOpen()) {
        app.reset();
        GTEST_SKIP() << "no GLES 3 context available offscreen on this machine";
    }
    EXPECT_EQ(rc, 0);
    std::string error;
    auto img = Image::LoadPng(shot, &error);
    ASSERT_TRUE(img) << error;
    ASSERT_EQ(img->width, 540);
    ASSERT_EQ(img->height, 960);

    auto pixel = [&](Vec2 screen) { // screen space is y-up, image rows run from the top
        return img->At(static_cast<int>(screen.x), img->height - 1 - static_cast<int>(screen.y));
    };
    Vec2 centre = ScreenOf("Hero Sphere");
    Color c = pixel(centre);
    EXPECT_GT(c.r, c.g + 0.3f) << "the red sphere is at its projected position";
    EXPECT_GT(c.r, c.b + 0.2f);
    // Lit from above: the sphere's upper part is brighter than its underside.
    float radiusPx = centre.y - Camera::Main()->WorldToScreenPoint({0, 0.1f, 1}).y;
    Color top = pixel(centre + Vec2(0, radiusPx * 0.6f));
    Color bottom = pixel(centre - Vec2(0, radiusPx * 0.6f));
    EXPECT_GT(top.r, bottom.r + 0.1f);
    // Not a blank frame: sky and ground differ, and the sky has the background colour.
    auto* click = FindObjectOfType<DemoClickBurst>();
    ASSERT_TRUE(click);
    EXPECT_EQ(click->Clicks(), 1);
    Vec2 hit = Vec2(Camera::Main()->WorldToScreenPoint(click->LastHit()));
    int orange = 0;
    for (int dy = -20; dy <= 20; dy += 2)
        for (int dx = -20; dx <= 20; dx += 2) {
            Color p = pixel(hit + Vec2(dx, dy));
            orange += p.r > 0.8f && p.b < 0.5f && p.g < 0.85f;
        }
    EXPECT_GT(orange, 5) << "the burst's particles around the tapped point";
    Color sky = pixel({20, 800});
    Color ground = pixel({270, 100});
    EXPECT_GT(std::abs(sky.b - ground.b) + std::abs(sky.g - ground.g), 0.1f);
    EXPECT_NEAR(sky.b, Camera::Main()->backgroundColor.b, 0.05f);
    app.reset();
    if (!HasFailure()) std::filesystem::remove_all(dir); // a failed run keeps the picture to look at
}

// A screenshot that cannot be written fails the run with the reason, and says nothing of a picture.
TEST(DemoScene, AScreenshotThatCannotBeWrittenFailsTheRun) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto dir = std::filesystem::temp_directory_path() / ("shatterlane-shot-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "shots");
    AppOptions o;
    o.frames = 3;
    o.seed = 1;
    o.dataDir = (dir / "data").string();
    o.assetsDir = SHATTERLANE_SOURCE_DIR "/assets";
    o.screenshot = (dir / "shots" / "demo.png").string();
    CaptureLogSink log;
    auto app = std::make_unique<App>(o);
    DemoScene::Register();
    // The folder is gone by the time the picture is taken (after the checks a run makes at its start).
    std::filesystem::remove_all(dir / "shots");
    const int rc = app->Run(SceneRegistry::Find(DemoScene::kPath)->buildIndex);
    auto* platform = app->GetRuntime().FindSubsystem<SdlPlatform>();
    const bool opened = platform && platform->IsOpen();
    app.reset();
    std::filesystem::remove_all(dir);
    if (!opened) GTEST_SKIP() << "no GLES 3 context available offscreen on this machine";
    EXPECT_EQ(rc, 1);
    EXPECT_TRUE(log.ContainsError("Screenshot failed: cannot open directory " +
                                  o.screenshot.substr(0, o.screenshot.rfind('/'))));
    EXPECT_FALSE(log.Contains(LogLevel::Info, "Screenshot written"));
}
