#pragma once
// What the 3D screenshot tests share: the test app drawing into a window on SDL's offscreen driver, the
// frame read back (and saved as $SHATTERLANE_SCREENSHOT_DIR/<fileName> when that is set), and the pixel
// where a world point projects.

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/AppOptions.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSystem.h"
#include "engine/sdl/SdlPlatform.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/TemplateStandIns.h"
#include "tests/support/TestApp.h"

namespace testing_support {

/// The test app with its window on SDL's offscreen driver. The driver is chosen before the app starts.
struct OffscreenSceneApp {
    explicit OffscreenSceneApp(TestAppOptions options = {}) : app(std::move(options)) {}

    bool driverChosen = setenv("SDL_VIDEODRIVER", "offscreen", 1) == 0;
    TestApp app;

    /// An empty scene shown in the window. False, with the reason, when this machine has no offscreen GLES
    /// context (the test is skipped then).
    /// A window of `width` x `height` pixels (0: the default size).
    bool Open(std::string& error, int width = 0, int height = 0) {
        app.LoadEmptyScene();
        engine::AppOptions options = app.App().Options();
        options.windowWidth = width;
        options.windowHeight = height;
        return app.App().GetRuntime().GetOrAddSubsystem<engine::SdlPlatform>().Open(options, &error);
    }
    /// Open(), and the game's scenes and template stand-ins registered, ready to load a game scene.
    bool OpenForGame(std::string& error, int width = 0, int height = 0) {
        if (!Open(error, width, height)) return false;
        RegisterTemplateStandIns();
        RegisterGameScenes();
        return true;
    }

    /// The main camera at `eye` looking at `target` over a sky of `sky`, and a sun from above and aside.
    engine::Camera& Stage(const engine::Vec3& eye, const engine::Vec3& target, const engine::Color& sky) {
        auto& camObj = engine::SceneObject::Create("Main Camera");
        camObj.GetTransform().SetPosition(eye);
        camObj.GetTransform().LookAt(target);
        auto& cam = camObj.AddComponent<engine::Camera>();
        cam.backgroundColor = sky;
        auto& sun = engine::SceneObject::Create("Sun");
        sun.GetTransform().SetEulerAngles({50, -30, 0});
        sun.AddComponent<engine::Light>();
        return cam;
    }
};

/// The last frame drawn.
inline engine::Image ReadFrame(const std::string& fileName) {
    engine::Image shot;
    shot.pixels = engine::RenderSystem::Get().Server().ReadPixels(0, shot.width, shot.height);
    if (const char* dir = std::getenv("SHATTERLANE_SCREENSHOT_DIR"); dir && !shot.Empty())
        shot.SavePng(std::string(dir) + "/" + fileName);
    return shot;
}

/// Image coordinates (top-left origin) of a screen point (lower-left origin, as the camera gives it).
inline int ImageX(const engine::Vec3& screen) {
    return static_cast<int>(screen.x);
}
inline int ImageY(const engine::Image& shot, const engine::Vec3& screen) {
    return shot.height - 1 - static_cast<int>(screen.y);
}

/// The colour's direction, so a lit and a shaded side of one surface compare alike.
inline engine::Vec3 Hue(const engine::Color& c) {
    const engine::Vec3 v(c.r, c.g, c.b);
    return glm::length(v) > 0 ? glm::normalize(v) : v;
}

/// Which of `palette` the pixel at a screen point (lower-left origin) looks most like, by hue.
inline int NearestOf(const engine::Image& shot, engine::Vec3 screen,
                     const std::vector<engine::Color>& palette) {
    const engine::Color seen = shot.At(ImageX(screen), ImageY(shot, screen));
    int best = -1;
    float bestDot = -1;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const float d = glm::dot(Hue(seen), Hue(palette[i]));
        if (d > bestDot) {
            bestDot = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

} // namespace testing_support
