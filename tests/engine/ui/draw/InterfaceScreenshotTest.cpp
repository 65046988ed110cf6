/*
 * Opens a window through the windows manager, as a running scene would, and checks the drawn frame
 * by sampling pixels. Prefabs, window data and the scene are registered first; loading the scene
 * binds the manager, and only then can the test resolve it and open the window built by
 * BuildWindow. A second camera draws into a texture shown on a canvas of its own, so the same
 * frame covers raw images too. Flat areas are compared at single points, while text, whose glyph
 * shapes are not fixed here, is checked by counting pixels of a colour inside its box.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "Gearbox/UserInterfaceManager/Window.h"
#include "Gearbox/UserInterfaceManager/WindowData.h"
#include "Gearbox/UserInterfaceManager/WindowsManager.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Context.h"
#include "engine/di/Prefab.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpritePainter.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/draw/UIDrawer.h"
#include "tests/engine/ui/draw/ScreenshotFrame.h"
#include "tests/support/TestApp.h"

using namespace engine;
using namespace Gearbox::UserInterfaceManager;

namespace {

using ui_draw_test::Box;
using ui_draw_test::Distance;

const Color kSky = Color::FromHex(0x87CEEB);
const Color kPanel = Color::FromHex(0x203060);
const Color kButton = Color::FromHex(0x30C040);
const Color kBarBack = Color::FromHex(0x400000);
const Color kBarFill = Color::FromHex(0xFF3030);
// The same value as the color tag in the label's text; the two have to change together.
const Color kGreen = Color::FromHex(0x2AEC3A);
const Color kPreview = Color::FromHex(0xC040C0);

// A window: a dark panel with a button, a label "Coins <color=green>25</color> <sprite=0>" and a bar 60%
// full.
void BuildWindow(SceneObject& root) {
    // The template is left inactive. The test expects the panel on screen after OpenWindow, so
    // showing it is the manager's part.
    root.SetActive(false);
    auto& rt = root.AddComponent<ui::RectTransform>();
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetSizeDelta({0, 0});
    root.AddComponent<Window>();
    // Spans 90..990 by 560..1360. The boxes inside are placed from its lower-left corner, which is
    // why the samples in the test add 90 and 560 to them.
    auto& panel = Box("Panel", root.GetTransform(), {90, 560}, {900, 800});
    panel.GetObject().AddComponent<ui::Image>().SetColor(kPanel);
    auto& button = Box("Button", panel.GetTransform(), {250, 60}, {400, 160});
    auto& bimg = button.GetObject().AddComponent<ui::Image>();
    bimg.SetColor(kButton);
    bimg.sprite = "RoundedRect";
    bimg.type = ui::Image::Type::Sliced;
    button.GetObject().AddComponent<ui::Button>();
    auto& label = Box("Label", panel.GetTransform(), {50, 560}, {800, 160});
    auto& text = label.GetObject().AddComponent<ui::Text>();
    text.SetText("Coins <color=#2AEC3A>25</color> <sprite=0>");
    text.fontSize = 110;
    // A picture of the test's own in the shared atlas, as a game adds its icons.
    if (!SpriteAtlas::Default().Get("TestCoin"))
        SpriteAtlas::Default().Add("TestCoin", 64, 64, [](SpritePainter& p) {
            // A disc of radius 30 about the middle of the 64 by 64 picture, leaving 2 free on each
            // side. It is added only when absent, because the shared atlas can outlive one
            // building of the window.
            p.Fill([](Vec2 q) { return SpritePainter::Circle(q, {32, 32}, 30); }, Color::FromHex(0xFFC83D));
        });
    // The sprite tag's number is an index into this list, so sprite 0 is the coin.
    text.spriteSheet = {"TestCoin"};
    // A long line in a narrow box wraps onto a second line.
    auto& note = Box("Note", panel.GetTransform(), {50, 200}, {300, 140});
    auto& noteText = note.GetObject().AddComponent<ui::Text>();
    noteText.SetText("wrap wrap wrap");
    noteText.fontSize = 50;
    // The text starts at the top of its box, so the first line falls in the upper half and the
    // wrapped one in the lower, as the two counts in the test expect.
    noteText.alignment = ui::TextAnchor::UpperLeft;
    auto& back = Box("Bar", panel.GetTransform(), {50, 350}, {800, 80});
    back.GetObject().AddComponent<ui::Image>().SetColor(kBarBack);
    auto& fill = Box("Fill", back.GetTransform(), {0, 0}, {800, 80});
    auto& fimg = fill.GetObject().AddComponent<ui::Image>();
    fimg.SetColor(kBarFill);
    fimg.type = ui::Image::Type::Filled;
    // 0.6 of 800 is 480, so the fill ends 480 from the bar's left edge and the dark back shows
    // beyond it.
    fimg.SetFillAmount(0.6f);
}

TEST(InterfaceScreenshotTest, AWindowWithButtonRichTextAndBarIsDrawn) {
    ui_draw_test::OffscreenApp offscreen;
    std::string error;
    if (!offscreen.Open(error)) GTEST_SKIP() << "no offscreen GLES context: " << error;
    testing_support::TestApp& app = offscreen.app;

    // Registered before the scene loads, since the scene's builder looks this prefab up by name.
    PrefabRegistry::Register("Shot Canvas", [](SceneObject& root) {
        root.AddComponent<ui::RectTransform>();
        root.AddComponent<ui::Canvas>();
    });
    PrefabRegistry::Register("Shot Window", BuildWindow);
    // The template field names the prefab registered just above; that name is what leads from the
    // data to BuildWindow.
    auto& data =
        AssetDatabase::LoadFromText<WindowData>("Shot Window", R"({"_windowTemplate": "Shot Window"})");
    SceneRegistry::Register("Tests/Shot", [](Scene& s) {
        auto manager = std::make_shared<WindowsManager>();
        manager->Setup(&s.GetContext(), PrefabRegistry::Find("Shot Canvas"));
        // Bound under the interface, the type the test resolves after loading.
        s.GetContext().Bind<IWindowsManager>(std::shared_ptr<IWindowsManager>(manager));
        SceneObject& cam = s.CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        cam.AddComponent<Camera>().backgroundColor = kSky;
        // A preview camera drawing into a texture that a raw image shows, as the ball previews do.
        SceneObject& preview = s.CreateObject("Preview Camera");
        auto& pc = preview.AddComponent<Camera>();
        pc.backgroundColor = kPreview;
        // Has to be set before the raw image below takes the texture from this camera. Both then
        // share the one texture, drawn by the camera and shown by the image.
        pc.SetTargetTexture(std::make_shared<RenderTexture>(64, 64));
        SceneObject& canvas = s.CreateObject("Preview Canvas");
        canvas.AddComponent<ui::RectTransform>();
        canvas.AddComponent<ui::Canvas>();
        auto& raw = Box("Preview", canvas.GetTransform(), {800, 100}, {200, 200});
        raw.GetObject().AddComponent<ui::RawImage>().texture = pc.TargetTexture();
    });
    app.LoadScene("Tests/Shot");
    // Possible only after the load, because the binding is made while the scene is built.
    SceneManager::GetActiveScene().GetContext().Resolve<IWindowsManager>().OpenWindow(&data);
    app.Step(2);

    const auto frame = ui_draw_test::ScreenshotFrame::Read("interface_window.png");
    // Stops here when no frame could be read, before any pixel is asked for.
    ASSERT_FALSE(frame.image.Empty());
    auto at = [&](float x, float y) { return frame.At(x, y); };
    EXPECT_LT(Distance(at(40, 40), kSky), 0.05f) << "the camera's sky outside the window";
    // The middle of the preview, 800..1000 by 100..300, which lies below the window's panel.
    EXPECT_LT(Distance(at(900, 200), kPreview), 0.05f) << "the raw image shows the preview camera's texture";
    EXPECT_LT(Distance(at(140, 600), kPanel), 0.05f) << "the panel";
    EXPECT_LT(Distance(at(540, 700), kButton), 0.05f) << "the middle of the button";
    // 200 along the bar, short of the fill's end at 480; the next sample, at 700, is past it.
    EXPECT_LT(Distance(at(90 + 50 + 200, 560 + 350 + 40), kBarFill), 0.05f) << "the filled part of the bar";
    EXPECT_LT(Distance(at(90 + 50 + 700, 560 + 350 + 40), kBarBack), 0.05f) << "the empty part of the bar";

    // The label: light glyph pixels, green ones for the coloured run, and the coin's yellow.
    int light = 0, green = 0, yellow = 0;
    // Covers the label's box, x 140..940 and y 1120..1280, at every second unit: 400 by 80
    // samples.
    for (float y = 560 + 560; y < 560 + 720; y += 2)
        for (float x = 90 + 50; x < 90 + 850; x += 2) {
            const Color c = at(x, y);
            // The tests keep the colours apart. The coin is about (1.0, 0.78, 0.24): its green and
            // blue are too low for light, and its blue is low enough for yellow, where white
            // fails.
            if (c.r > 0.8f && c.g > 0.8f && c.b > 0.8f) ++light;
            if (Distance(c, kGreen) < 0.15f) ++green;
            if (c.r > 0.8f && c.g > 0.55f && c.b < 0.35f) ++yellow;
        }
    EXPECT_GT(light, 50) << "white glyphs";
    EXPECT_GT(green, 20) << "the <color> run";
    EXPECT_GT(yellow, 20) << "the <sprite=0> coin";

    // The wrapped note: glyph pixels in both the upper and the lower half of its box.
    auto lightIn = [&](float y0, float y1) {
        int n = 0;
        for (float y = y0; y < y1; y += 2)
            for (float x = 90 + 50; x < 90 + 350; x += 2) {
                const Color c = at(x, y);
                if (c.r > 0.8f && c.g > 0.8f && c.b > 0.8f) ++n;
            }
        return n;
    };
    // The note spans y 760..900 and is split at 830. Heights grow upwards, so the first line is in
    // the higher range.
    EXPECT_GT(lightIn(560 + 200 + 70, 560 + 340), 20) << "first line";
    EXPECT_GT(lightIn(560 + 200, 560 + 200 + 70), 20) << "the wrapped second line";
}

} // namespace
