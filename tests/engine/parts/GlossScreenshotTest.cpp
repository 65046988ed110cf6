#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/parts/PrimitivePart.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {

// The brightest pixel (by its weakest channel) in a square of `half` pixels around a screen point.
Color WhitestAround(const Image& shot, Vec3 screen, int half) {
    Color best(0, 0, 0);
    const int cx = static_cast<int>(screen.x), cy = shot.height - 1 - static_cast<int>(screen.y);
    for (int y = std::max(0, cy - half); y <= std::min(shot.height - 1, cy + half); ++y)
        for (int x = std::max(0, cx - half); x <= std::min(shot.width - 1, cx + half); ++x) {
            const Color c = shot.At(x, y);
            if (std::min({c.r, c.g, c.b}) > std::min({best.r, best.g, best.b})) best = c;
        }
    return best;
}

} // namespace

// Two red balls under one light: the glossy one shows a near-white highlight, the matte one stays red all
// over (its green and blue never rise above what the ambient and diffuse light give a red surface).
TEST(GlossScreenshot, GlossyMaterialShowsAHighlightAndMatteDoesNot) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    testing_support::TestApp app;
    app.LoadEmptyScene();
    auto& platform = app.App().GetRuntime().GetOrAddSubsystem<SdlPlatform>();
    std::string error;
    if (!platform.Open(app.App().Options(), &error)) GTEST_SKIP() << "no offscreen GLES context: " << error;

    auto& camObj = SceneObject::Create("Main Camera");
    camObj.GetTransform().SetPosition({0, 1, -6});
    camObj.GetTransform().LookAt(Vec3(0, 0, 0));
    auto& cam = camObj.AddComponent<Camera>();
    cam.backgroundColor = Color::FromHex(0x203040);
    auto& sun = SceneObject::Create("Sun");
    sun.GetTransform().SetEulerAngles({30, 20, 0});
    sun.AddComponent<Light>();

    const Color red = Color::FromHex(0xD02020);
    auto ball = [&](float x, float specular) {
        auto& root = SceneObject::Create("Ball");
        root.GetTransform().SetPosition({x, 0, 0});
        auto material = Material::Lit(red);
        material->SetSpecular(specular);
        material->SetShininess(24);
        PrimitivePart::Add(root.GetTransform(),
                           {.type = PrimitiveType::Sphere, .material = material, .scale = Vec3(1.8f)});
    };
    ball(-1.2f, 0);
    ball(1.2f, 0.8f);

    app.Step(2);
    Image shot;
    shot.pixels = RenderSystem::Get().Server().ReadPixels(0, shot.width, shot.height);
    ASSERT_FALSE(shot.Empty());
    if (const char* dir = std::getenv("SHATTERLANE_SCREENSHOT_DIR"))
        shot.SavePng(std::string(dir) + "/gloss.png");

    const int half = static_cast<int>(shot.height * 0.05f);
    const Color matte = WhitestAround(shot, cam.WorldToScreenPoint({-1.2f, 0, 0}), half);
    const Color glossy = WhitestAround(shot, cam.WorldToScreenPoint({1.2f, 0, 0}), half);
    EXPECT_GT(std::min({glossy.r, glossy.g, glossy.b}), 0.7f) << "a white highlight on the glossy ball";
    EXPECT_LT(std::max(matte.g, matte.b), 0.35f) << "the matte ball stays red";
}
