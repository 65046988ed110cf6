/*
 * Checks how anchors, pivot, size delta and anchored position become rectangles, and how the
 * canvas scales them to the screen. GetRect is measured from the element's own pivot in canvas
 * units, while WorldRect is in screen pixels with the canvas scale applied. Several cases read the
 * rectangle straight after a setter, without a step, so a change has to show at once.
 */
#include <gtest/gtest.h>

#include "engine/ui/LayoutRebuilder.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

class RectTransformTest : public ui_test::UiFixture {};

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}

TEST_F(RectTransformTest, CanvasCoversTheScreenAtTheReferenceScale) {
    struct Case {
        int w, h;
        float match, scale;
    };
    // The reference size is 1080 by 1920. For 2160 by 1920 the width ratio is 2 and the height
    // ratio 1; match 0 takes the first, match 1 the second, and 0.5 gives their geometric mean,
    // the square root of 2, not 1.5.
    for (const Case c :
         {Case{1080, 1920, 0.5f, 1.0f}, Case{540, 960, 0.5f, 0.5f}, Case{2160, 1920, 0.0f, 2.0f},
          Case{2160, 1920, 1.0f, 1.0f}, Case{2160, 1920, 0.5f, 1.41421f}}) {
        Screen::SetSize(c.w, c.h);
        canvas->matchWidthOrHeight = c.match;
        UISystem::Current().UpdateLayout();
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f) << c.w << "x" << c.h << " match " << c.match;
        ExpectRect(canvasRect->WorldRect(), 0, 0, static_cast<float>(c.w), static_cast<float>(c.h));
    }
}

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectangle) {
    Screen::SetSize(540, 960); // canvas scale 0.5
    // The step runs the layout pass that brings the canvas scale up to date with the new screen
    // size.
    app->Step();
    auto& rt = RectTransform::Create("Panel", &canvasRect->GetTransform());
    rt.SetAnchors({1, 1}, {1, 1}); // upper-right corner
    rt.SetPivot({1, 1});
    rt.SetSizeDelta({200, 100});
    rt.SetAnchoredPosition({-40, -60});
    // With the pivot in the upper-right corner, the whole rectangle lies at negative coordinates.
    ExpectRect(rt.GetRect(), -200, -100, 200, 100);
    ExpectRect(rt.WorldRect(), (1080 - 40 - 200) * 0.5f, (1920 - 60 - 100) * 0.5f, 100, 50);

    // Stretched: anchors span the parent, size delta shrinks it.
    auto& stretch = RectTransform::Create("Stretch", &rt.GetTransform());
    stretch.SetAnchors({0, 0}, {1, 1});
    stretch.SetSizeDelta({-20, -20});
    // The size is the parent's 200 by 100 less 20 each way, and the centred default pivot puts the
    // corner at -90, -40.
    ExpectRect(stretch.GetRect(), -90, -40, 180, 80);
    EXPECT_NEAR(stretch.OffsetMin().x, 10, 1e-4f);
    EXPECT_NEAR(stretch.OffsetMax().y, -10, 1e-4f);
    stretch.SetOffsetMin({0, 0});
    stretch.SetOffsetMax({0, 0});
    ExpectRect(stretch.GetRect(), -100, -50, 200, 100);
}

TEST_F(RectTransformTest, ParentResizeKeepsTheAnchoredPosition) {
    auto& parent = Element("Parent", {100, 100}, {400, 400});
    auto& child = RectTransform::Create("Child", &parent.GetTransform());
    child.SetAnchors({1, 1}, {1, 1});
    child.SetSizeDelta({50, 50});
    child.SetAnchoredPosition({-25, -25});
    // The parent's upper-right corner is at 500, 500, so the child's centre is at 475 and its
    // lower-left corner at 450.
    ExpectRect(child.WorldRect(), 450, 450, 50, 50);
    parent.SetSizeDelta({600, 400});
    // Widening the parent by 200 moves its right edge, and the child anchored there, from 450 to
    // 650.
    ExpectRect(child.WorldRect(), 650, 450, 50, 50);
    EXPECT_EQ(child.AnchoredPosition(), Vec2(-25, -25));
}

TEST_F(RectTransformTest, APositionWrittenToTheTransformIsReadBack) {
    auto& rt = Element("Marker", {0, 0}, {10, 10});
    rt.GetTransform().SetPosition({300, 500, 0}); // as a world-anchored view does, in screen pixels
    // Anchors and pivot at the lower-left corner and a scale of 1 make both positions the same
    // numbers.
    EXPECT_EQ(rt.AnchoredPosition(), Vec2(300, 500));
    ExpectRect(rt.WorldRect(), 300, 500, 10, 10);
    rt.SetAnchoredPosition({10, 20});
    EXPECT_EQ(rt.GetTransform().Position(), Vec3(10, 20, 0));
    app->Step(); // the frame's pass must not move it back
    EXPECT_EQ(rt.GetTransform().Position(), Vec3(10, 20, 0));
}

TEST_F(RectTransformTest, SizeWithCurrentAnchors) {
    auto& parent = Element("Parent", {0, 0}, {400, 200});
    auto& rt = RectTransform::Create("Child", &parent.GetTransform());
    rt.SetAnchors({0, 0}, {0.5f, 1});
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 50);
    EXPECT_NEAR(rt.Size().x, 300, 1e-4f);
    EXPECT_NEAR(rt.Size().y, 50, 1e-4f);
    // The anchors span half of 400, so a width of 300 needs a delta of 300 - 200 = 100; in height
    // it is 50 - 200 = -150.
    EXPECT_NEAR(rt.SizeDelta().x, 100, 1e-4f);
    EXPECT_NEAR(rt.SizeDelta().y, -150, 1e-4f);
}

} // namespace
