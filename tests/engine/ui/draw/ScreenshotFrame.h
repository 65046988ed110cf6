#pragma once
// What the interface screenshot tests share: a headless app drawing into an offscreen GLES context,
// elements placed by their lower-left corner in reference units, the frame read back, and colours compared
// channel by channel.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/draw/UIDrawer.h"
#include "tests/support/TestApp.h"

namespace ui_draw_test {

/// The test app with a window on SDL's offscreen driver and the interface drawer installed. The members
/// are in the order they must start in (the driver before SDL, the app before its window).
struct OffscreenApp {
    bool driverChosen = setenv("SDL_VIDEODRIVER", "offscreen", 1) == 0;
    testing_support::TestApp app;
    engine::SdlPlatform platform;

    /// False, with the reason, when this machine has no offscreen GLES context (the test is skipped then).
    bool Open(std::string& error) {
        if (!platform.Open(app.App().Options(), &error)) return false;
        engine::ui::UIDrawer::Install();
        return true;
    }
};

inline engine::ui::RectTransform& Box(const std::string& name, engine::Transform& parent, engine::Vec2 pos,
                                      engine::Vec2 size) {
    auto& rt = engine::ui::RectTransform::Create(name, &parent);
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetPivot({0, 0});
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(pos);
    return rt;
}

inline float Distance(const engine::Color& a, const engine::Color& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

/// The last frame drawn, saved as $SHATTERLANE_SCREENSHOT_DIR/<fileName> when that is set.
struct ScreenshotFrame {
    engine::Image image;
    /// Screen pixels per reference unit (the reference screen is 1080 wide).
    float scale = 1.0f;

    static ScreenshotFrame Read(const std::string& fileName) {
        ScreenshotFrame f;
        int w = 0, h = 0;
        f.image.pixels = engine::RenderSystem::Get().Server().ReadPixels(0, w, h);
        f.image.width = w;
        f.image.height = h;
        f.scale = static_cast<float>(w) / 1080.0f;
        if (const char* dir = std::getenv("SHATTERLANE_SCREENSHOT_DIR"); dir && !f.image.Empty())
            f.image.SavePng(std::string(dir) + "/" + fileName);
        return f;
    }
    /// The colour at a point in reference units, lower-left origin (Image::At counts rows from the top).
    engine::Color At(float x, float y) const {
        return image.At(static_cast<int>(x * scale), image.height - 1 - static_cast<int>(y * scale));
    }
};

} // namespace ui_draw_test
