/*
 * Gives each interface test a fresh app, an empty scene and a canvas, plus helpers that place
 * elements and send taps. The screen size is set before the canvas is created, and teardown
 * destroys the app before resetting the screen.
 */
#pragma once
// A headless app with an empty scene and one screen-space canvas, for interface tests.

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "tests/support/TestApp.h"

namespace ui_test {

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        app = std::make_unique<testing_support::TestApp>();
        // This equals the canvas's reference size, so the scale is 1 and tests can compare canvas
        // units with pixels directly.
        engine::Screen::SetSize(1080, 1920);
        app->LoadEmptyScene();
        canvasRect = &engine::ui::RectTransform::Create("Canvas");
        canvas = &canvasRect->GetObject().AddComponent<engine::ui::Canvas>();
    }
    void TearDown() override {
        app.reset();
        engine::Screen::Reset();
    }

    /// An element with its lower-left corner at `pos` and the given size, in canvas units.
    engine::ui::RectTransform& Element(const std::string& name, engine::Vec2 pos, engine::Vec2 size,
                                       engine::ui::RectTransform* parent = nullptr) {
        // Without a parent the element goes directly under the canvas.
        auto& rt = engine::ui::RectTransform::Create(name, &(parent ? parent : canvasRect)->GetTransform());
        // Anchors and pivot all at the lower-left corner make the anchored position that corner's
        // offset from the parent's.
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetPivot({0, 0});
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(pos);
        return rt;
    }
    engine::ui::Image& ImageAt(const std::string& name, engine::Vec2 pos, engine::Vec2 size,
                               engine::ui::RectTransform* parent = nullptr) {
        return Element(name, pos, size, parent).GetObject().AddComponent<engine::ui::Image>();
    }
    void Tap(engine::Vec2 p) {
        app->Tap(p);
        // The step lets the app process the tap before the test checks its effect.
        app->Step();
    }

    std::unique_ptr<testing_support::TestApp> app;
    // Both pointers are borrowed from the scene, not owned, and are set anew by SetUp.
    engine::ui::RectTransform* canvasRect = nullptr;
    engine::ui::Canvas* canvas = nullptr;
};

} // namespace ui_test
