/*
 * Draws a darkening overlay with three holes into an offscreen frame and compares single pixels
 * with the colours expected there. The scene is built and stepped once to learn the canvas scale,
 * then the holes are added in screen pixels, and the frame is read after two more steps. Sample
 * points are in reference units from the lower left, and ScreenshotFrame::At turns them into
 * pixels. Distance sums the differences of the three channels, so 0.05 is the allowance for the
 * whole colour.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CutoutOverlay.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/draw/UIDrawer.h"
#include "tests/engine/ui/draw/ScreenshotFrame.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {

const Color kSky = Color::FromHex(0x87CEEB);
const Color kButton = Color::FromHex(0x30C040);
const Color kBall = Color::FromHex(0xFF8020);

using ui_draw_test::Box;
using ui_draw_test::Distance;

// The colour under a black layer of the given opacity. At 0.7 each channel keeps 0.3 of itself, so
// sky red 0.53 becomes about 0.16.
Color Darkened(const Color& c, float alpha) {
    return {c.r * (1 - alpha), c.g * (1 - alpha), c.b * (1 - alpha), 1};
}

// The tutorial's look: the screen darkened except a rounded hole over the buy button and round holes over
// two balls' markers.
TEST(CutoutScreenshotTest, TheOverlayDarkensAllButItsHoles) {
    ui_draw_test::OffscreenApp offscreen;
    std::string error;
    // A machine without such a context skips the test and does not fail it.
    if (!offscreen.Open(error)) GTEST_SKIP() << "no offscreen GLES context: " << error;
    testing_support::TestApp& app = offscreen.app;
    app.LoadEmptyScene();

    SceneObject& cam = SceneObject::Create("Main Camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<Camera>().backgroundColor = kSky;
    auto& canvas = ui::RectTransform::Create("Canvas");
    canvas.GetObject().AddComponent<ui::Canvas>();
    auto& button = Box("Buy", canvas.GetTransform(), {340, 200}, {400, 160});
    auto& bimg = button.GetObject().AddComponent<ui::Image>();
    bimg.SetColor(kButton);
    bimg.sprite = "RoundedRect";
    bimg.type = ui::Image::Type::Sliced;
    ui::RectTransform* balls[2] = {&Box("Ball A", canvas.GetTransform(), {200, 1100}, {160, 160}),
                                   &Box("Ball B", canvas.GetTransform(), {700, 1300}, {160, 160})};
    for (auto* b : balls) {
        auto& img = b->GetObject().AddComponent<ui::Image>();
        img.SetColor(kBall);
        img.sprite = "Circle";
    }
    auto& overlayRect = ui::RectTransform::Create("Overlay", &canvas.GetTransform());
    // Anchored to the parent's corners with no extra size, so the overlay covers the whole canvas.
    overlayRect.SetAnchors({0, 0}, {1, 1});
    overlayRect.SetSizeDelta({0, 0});
    auto& overlay = overlayRect.GetObject().AddComponent<ui::CutoutOverlay>();
    app.Step(); // the canvas scale is known after the first pass

    const float s = canvas.GetObject().GetComponent<ui::Canvas>()->ScaleFactor();
    // Padding and corner radius are scaled from reference units to pixels. The button spans
    // 340..740 by 200..360, so with 20 of padding its hole spans 320..760 by 180..380.
    overlay.holes.push_back(ui::CutoutHole::Around(button, ui::CutoutHole::Shape::Rectangle, 20 * s, 40 * s));
    for (auto* b : balls)
        overlay.holes.push_back(ui::CutoutHole::Around(*b, ui::CutoutHole::Shape::Circle, 30 * s));
    app.Step(2);

    const auto frame = ui_draw_test::ScreenshotFrame::Read("cutout_overlay.png");
    ASSERT_FALSE(frame.image.Empty());
    // Ties the two scales together; if they differed, the samples below would miss the holes.
    ASSERT_NEAR(frame.scale, s, 1e-3f) << "the canvas fills the screen";
    auto at = [&](float x, float y) { return frame.At(x, y); };
    // The test sets no opacity on the overlay, so 0.7 is what it must have by default.
    const Color darkSky = Darkened(kSky, 0.7f);
    EXPECT_LT(Distance(at(540, 1700), darkSky), 0.05f) << "the screen is darkened away from the holes";
    EXPECT_LT(Distance(at(540, 280), kButton), 0.05f) << "the button shows through its hole";
    EXPECT_LT(Distance(at(330, 280), kSky), 0.05f) << "the hole's padding left of the button";
    // Inside the hole's rectangle by 3 each way, but about 52 from the corner circle's centre
    // (360, 220), beyond its radius of 40.
    EXPECT_LT(Distance(at(323, 183), darkSky), 0.05f) << "the hole's rounded corner stays dark";
    EXPECT_LT(Distance(at(540, 150), darkSky), 0.05f) << "below the button's hole";
    EXPECT_LT(Distance(at(280, 1180), kBall), 0.05f) << "the first ball";
    EXPECT_LT(Distance(at(780, 1380), kBall), 0.05f) << "the second ball";
    // The ball's radius is 80 and the hole's 80 + 30 = 110, so 95 falls between them.
    EXPECT_LT(Distance(at(280 + 95, 1180), kSky), 0.05f) << "the ring of padding around the ball";
    // About 113 from the centre, just past 110.
    EXPECT_LT(Distance(at(280 + 80, 1180 + 80), darkSky), 0.05f)
        << "outside the round hole, inside its square";

    // The round hole's edge is smooth: on the rows across its upper half, pixels between dark and light.
    int between = 0;
    // Steps are given in pixels and divided by the scale: every second row and every column of the
    // hole's upper right quarter.
    for (float y = 1180 + 10; y < 1180 + 100; y += 2 / s)
        for (float x = 280; x < 280 + 130; x += 1 / s) {
            const Color c = at(x, y);
            if (Distance(c, darkSky) > 0.1f && Distance(c, kSky) > 0.1f && Distance(c, kBall) > 0.1f)
                ++between;
        }
    EXPECT_GE(between, 10);
}

} // namespace
