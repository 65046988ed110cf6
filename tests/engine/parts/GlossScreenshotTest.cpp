#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/parts/PrimitivePart.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "tests/support/SceneScreenshot.h"

using namespace engine;

namespace {

// The brightest pixel (by its weakest channel) in a square of `half` pixels around a screen point.
Color WhitestAround(const Image& shot, Vec3 screen, int half) {
    Color best(0, 0, 0);
    const int cx = testing_support::ImageX(screen), cy = testing_support::ImageY(shot, screen);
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
    testing_support::OffscreenSceneApp offscreen;
    auto& app = offscreen.app;
    std::string error;
    if (!offscreen.Open(error)) GTEST_SKIP() << "no offscreen GLES context: " << error;

    Camera& cam = offscreen.Stage({0, 1, -6}, {0, 0, 0}, Color::FromHex(0x203040));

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
    const Image shot = testing_support::ReadFrame("gloss.png");
    ASSERT_FALSE(shot.Empty());

    const int half = static_cast<int>(shot.height * 0.08f);
    const Color matte = WhitestAround(shot, cam.WorldToScreenPoint({-1.2f, 0, 0}), half);
    const Color glossy = WhitestAround(shot, cam.WorldToScreenPoint({1.2f, 0, 0}), half);
    EXPECT_GT(std::min({glossy.r, glossy.g, glossy.b}), 0.7f) << "a white highlight on the glossy ball";
    EXPECT_LT(std::max(matte.g, matte.b), 0.35f) << "the matte ball stays red";
}
