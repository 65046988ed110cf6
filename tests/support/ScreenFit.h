#pragma once
// What the screenshot tests check on every screen a player may hold: five sizes from a small phone to a
// wide desktop window and a tablet, whether a rectangle lies inside the screen, and whether a button on a
// picture shows its own colour with a readable white label.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/SceneScreenshot.h"
#include "tests/support/TestApp.h"

namespace testing_support {

struct ScreenSize {
    int width, height;
};
inline constexpr ScreenSize kScreens[] = {{540, 960}, {1080, 1920}, {1080, 2400}, {1280, 720}, {2048, 1536}};

inline std::string SizeName(ScreenSize s) {
    return std::to_string(s.width) + "x" + std::to_string(s.height);
}

/// Runs `body` once per screen size, each time in a fresh offscreen window of that size (with the game's
/// scenes and template stand-ins registered when `forGame`); skips the test on a machine with no offscreen
/// GLES context.
inline void ForEachScreen(bool forGame, const std::function<void(TestApp&, ScreenSize)>& body);

/// A picture's file name for one screen size.
inline std::string Named(const char* what, ScreenSize s) {
    return std::string(what) + "_" + SizeName(s) + ".png";
}

inline bool Inside(const engine::Rect& inner, ScreenSize s) {
    return inner.x >= 0 && inner.y >= 0 && inner.x + inner.width <= static_cast<float>(s.width) + 0.5f &&
           inner.y + inner.height <= static_cast<float>(s.height) + 0.5f;
}

/// Share of a rectangle's middle band that is near white (a label) and share near `colour`.
struct ButtonLook {
    float label = 0, body = 0;
};
inline ButtonLook LookOf(const engine::Image& shot, const engine::Rect& button, const engine::Color& colour) {
    int white = 0, body = 0, all = 0;
    for (float y = button.y + button.height * 0.3f; y < button.y + button.height * 0.7f; y += 1)
        for (float x = button.x + button.width * 0.1f; x < button.x + button.width * 0.9f; x += 1) {
            const engine::Vec3 at{x, y, 0};
            const engine::Color c = shot.At(ImageX(at), ImageY(shot, at));
            ++all;
            if (c.r > 0.85f && c.g > 0.85f && c.b > 0.85f) ++white;
            if (glm::length(engine::Vec3(c.r - colour.r, c.g - colour.g, c.b - colour.b)) < 0.15f) ++body;
        }
    return {all ? static_cast<float>(white) / all : 0, all ? static_cast<float>(body) / all : 0};
}

/// A button inside the screen, big enough to press, showing its colour and a white label.
inline void ExpectReadableButton(const engine::Image& shot, const engine::Rect& button,
                                 const std::string& name, const engine::Color& colour, ScreenSize s) {
    EXPECT_TRUE(Inside(button, s)) << name << " at " << SizeName(s);
    EXPECT_GT(button.height, s.height * 0.05f) << name << " is a usable button, not a strip";
    const ButtonLook look = LookOf(shot, button, colour);
    EXPECT_GT(look.body, 0.3f) << name << " at " << SizeName(s);
    EXPECT_GT(look.label, 0.03f) << "the label of " << name << " at " << SizeName(s);
}

/// The rectangle of a window's part, by its path under the window's root.
inline engine::Rect PartOf(TestApp& app, const std::string& window, const std::string& path) {
    engine::SceneObject* part = app.FindObject(window)->FindChild(path);
    EXPECT_NE(part, nullptr) << window << "/" << path;
    return part ? part->GetComponent<engine::ui::RectTransform>()->WorldRect() : engine::Rect{};
}

/// A window's card ("Frame/Card") and its button inside the screen, the button showing its colour and a
/// white label.
inline void ExpectWindowFits(TestApp& app, const engine::Image& shot, const std::string& window,
                             const std::string& button, const engine::Color& colour, ScreenSize s) {
    const engine::Rect card = PartOf(app, window, "Frame/Card");
    EXPECT_TRUE(Inside(card, s)) << window << " at " << SizeName(s) << ": card " << card.x << "," << card.y
                                 << " " << card.width << "x" << card.height;
    ExpectReadableButton(shot, PartOf(app, window, "Frame/Card/" + button), button, colour, s);
}

inline void ForEachScreen(bool forGame, const std::function<void(TestApp&, ScreenSize)>& body) {
    for (const ScreenSize s : kScreens) {
        SCOPED_TRACE(SizeName(s));
        OffscreenSceneApp offscreen;
        std::string error;
        if (!(forGame ? offscreen.OpenForGame(error, s.width, s.height)
                      : offscreen.Open(error, s.width, s.height)))
            GTEST_SKIP() << "no offscreen GLES context: " << error;
        body(offscreen.app, s);
    }
}

} // namespace testing_support
