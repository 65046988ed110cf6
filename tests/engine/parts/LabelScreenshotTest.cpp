#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/parts/Label.h"
#include "engine/parts/PrimitivePart.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "tests/support/SceneScreenshot.h"

using namespace engine;

namespace {

bool IsTextWhite(const Color& c) {
    return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f;
}

// Near-white pixels in a square of `half` pixels around a screen point (lower-left origin).
int WhiteAround(const Image& shot, Vec3 screen, int half) {
    int count = 0;
    const int cx = testing_support::ImageX(screen), cy = testing_support::ImageY(shot, screen);
    for (int y = cy - half; y <= cy + half; ++y)
        for (int x = cx - half; x <= cx + half; ++x)
            if (x >= 0 && y >= 0 && x < shot.width && y < shot.height && IsTextWhite(shot.At(x, y))) ++count;
    return count;
}

} // namespace

// Numbered balls seen from above and to the side: each number is drawn facing the camera on its ball, and a
// ball behind a wall keeps its number hidden too (the text is depth-tested against the scene).
TEST(LabelScreenshot, NumbersOnBallsFaceTheCameraAndRespectDepth) {
    testing_support::OffscreenSceneApp offscreen;
    auto& app = offscreen.app;
    std::string error;
    if (!offscreen.Open(error)) GTEST_SKIP() << "no offscreen GLES context: " << error;

    Camera& cam = offscreen.Stage({4, 6, -9}, {0, 0, 0}, Color::FromHex(0x87CEEB));
    auto& camObj = cam.GetObject();

    const float radius = 0.5f * 1.6f;
    std::vector<WorldText*> labels;
    auto ball = [&](Vec3 at, Color colour, int level) {
        auto& root = SceneObject::Create("Ball " + std::to_string(level));
        root.GetTransform().SetPosition(at);
        PrimitivePart::Add(
            root.GetTransform(),
            {.name = "Body", .type = PrimitiveType::Sphere, .color = colour, .scale = Vec3(1.6f)});
        labels.push_back(&Label::Add(
            root.GetTransform(),
            {.text = std::to_string(level + 1), .size = 0.9f, .liftTowardsCamera = radius * 1.05f}));
    };
    ball({-2.2f, 0, 0}, Color::FromHex(0xE03030), 0);
    ball({0, 0, 0}, Color::FromHex(0x30A040), 1);
    ball({2.2f, 0, 0}, Color::FromHex(0x3050D0), 6);
    // A fourth ball far behind, with a dark wall between it and the camera.
    const Vec3 hidden{-1.0f, 0, 6};
    ball(hidden, Color::FromHex(0xE0A020), 3);
    auto& wall = SceneObject::Create("Wall");
    wall.GetTransform().SetPosition(camObj.GetTransform().Position() * 0.35f + hidden * 0.65f);
    wall.GetTransform().LookAt(camObj.GetTransform().Position());
    PrimitivePart::Add(wall.GetTransform(), {.color = Color::FromHex(0x303038), .scale = {3, 3, 0.2f}});

    app.Step(2);
    const Image shot = testing_support::ReadFrame("labelled_balls.png");
    ASSERT_FALSE(shot.Empty());

    const Vec3 eye = camObj.GetTransform().Position();
    const int half = static_cast<int>(shot.height * 0.02f);
    for (int i = 0; i < 3; ++i) {
        const Vec3 screen = cam.WorldToScreenPoint(labels[i]->AnchorFor(eye));
        EXPECT_GT(WhiteAround(shot, screen, half), half) << "the number on ball " << i << " is drawn";
        // Beside the ball the sky shows no text.
        const Vec3 beside = cam.WorldToScreenPoint(labels[i]->GetTransform().Position() + Vec3(0, 1.6f, 0));
        EXPECT_EQ(WhiteAround(shot, beside, half / 2), 0) << "text stays on its ball " << i;
    }
    EXPECT_EQ(WhiteAround(shot, cam.WorldToScreenPoint(labels[3]->AnchorFor(eye)), half), 0)
        << "the wall hides the far ball's number";
}
