// The tutorial's overlay on a bare canvas: holes cut over elements let taps through to them and nowhere
// else, follow their element, and come and go with the overlay as the steps switch it.

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CutoutOverlay.h"
#include "engine/ui/EventSystem.h"
#include "game/tutorial/ShadowingComplex.h"
#include "tests/engine/ui/UiFixture.h"

using engine::Vec2;

namespace {

class ShadowingComplexTest : public ui_test::UiFixture {
protected:
    // A button under a full-screen overlay, and a full-screen button behind everything that counts the
    // taps the overlay lets through anywhere but the button.
    void SetUp() override {
        UiFixture::SetUp();
        // Creation order is stacking order: this lies lowest, then the button, then the overlay.
        auto& behind = ImageAt("Behind", {0, 0}, {1080, 1920});
        behind.GetObject().AddComponent<engine::ui::Button>().onClick.SubscribeUnowned(
            [this] { ++behindTaps; });
        button = &ImageAt("Buy", {400, 300}, {280, 120});
        button->sprite = "RoundedRect";
        button->GetObject().AddComponent<engine::ui::Button>().onClick.SubscribeUnowned(
            [this] { ++buttonTaps; });
        auto& overlayRect = Element("Shadowing", {0, 0}, {1080, 1920});
        auto& overlay = overlayRect.GetObject().AddComponent<engine::ui::CutoutOverlay>();
        auto& root = Element("Cutouts", {0, 0}, {1080, 1920}, &overlayRect);
        shadowing = &overlayRect.GetObject().AddComponent<ShadowingComplex>();
        shadowing->Configure({.overlay = overlay, .rootCutouts = root});
        overlayRect.GetObject().SetActive(false);
        app->Step();
    }
    int behindTaps = 0, buttonTaps = 0;
    engine::ui::Image* button = nullptr;
    ShadowingComplex* shadowing = nullptr;
};

} // namespace

TEST_F(ShadowingComplexTest, OnlyTheButtonsHoleLetsTapsThroughAndItsEdgesCountAsTheSpanDoes) {
    // Cutout also turns on the overlay, which set-up left off; otherwise the tap anywhere else
    // would reach the button behind.
    shadowing->Cutout({button});
    app->Step();
    ASSERT_EQ(shadowing->ActiveCutouts().size(), 1u);
    const engine::ui::Image& cutout = *shadowing->ActiveCutouts().front();
    EXPECT_EQ(cutout.sprite, "RoundedRect") << "a cut-out over an image takes its picture";
    EXPECT_FALSE(cutout.RaycastTarget()) << "the cut-out itself must not catch the tap meant for the button";

    struct TapCase {
        const char* what;
        Vec2 at;
        int button, behind;
    };
    // The hole spans x from 400 up to but not including 680, and y from 300 up to but not
    // including 420, so its minimum edges pass the tap and its maximum edges swallow it.
    const TapCase taps[] = {
        {"the middle of the button", {540, 360}, 1, 0},
        {"the hole's lower-left corner, its minimum on both axes", {400, 300}, 1, 0},
        {"the hole's right edge, its maximum", {680, 360}, 0, 0},
        {"the hole's top edge, its maximum", {540, 420}, 0, 0},
        {"anywhere else", {800, 1600}, 0, 0},
    };
    for (const TapCase& t : taps) {
        SCOPED_TRACE(t.what);
        // The counters run on through all the cases, so each tap is judged by its difference.
        const int before = buttonTaps, behind = behindTaps;
        // Valid here means that the overlay takes the touch itself: it is true exactly where
        // neither button gets the tap.
        EXPECT_EQ(shadowing->IsRaycastLocationValid(t.at), t.button + t.behind == 0);
        Tap(t.at);
        EXPECT_EQ(buttonTaps - before, t.button);
        EXPECT_EQ(behindTaps - behind, t.behind);
    }
}

TEST_F(ShadowingComplexTest, ACutoutFollowsItsTargetForTouches) {
    shadowing->Cutout({button});
    app->Step();
    button->GetRectTransform()->SetAnchoredPosition({100, 1200});
    // The hole moves when a frame is stepped. It then spans 100 to 380 by 1200 to 1320, so (240,
    // 1260) is its centre and (540, 360) lies outside.
    app->Step();
    Tap({540, 360});
    EXPECT_EQ(buttonTaps + behindTaps, 0) << "the old place swallows the tap";
    Tap({240, 1260});
    EXPECT_EQ(buttonTaps, 1);
}

TEST_F(ShadowingComplexTest, TurningOnClearsTheHolesButOnAgainOrOffKeepsThem) {
    shadowing->SetShadowing(true);
    shadowing->AddCutout({button});
    shadowing->SetShadowing(true);
    EXPECT_EQ(shadowing->ActiveCutouts().size(), 1u) << "already on: nothing changes";
    shadowing->SetShadowing(false);
    EXPECT_FALSE(shadowing->IsShadowing());
    EXPECT_EQ(shadowing->ActiveCutouts().size(), 1u) << "off keeps the cut-outs until the next turn-on";
    Tap({800, 1600});
    EXPECT_EQ(behindTaps, 1) << "an overlay that is off takes no touch";

    // Going from off to on is the switch that clears: the cut-out that survived the repeated on
    // and the off is dropped here.
    shadowing->SetShadowing(true);
    EXPECT_TRUE(shadowing->ActiveCutouts().empty());
    app->Step();
    // The button has not moved, so with its hole gone the overlay covers it and takes the tap.
    Tap({540, 360});
    EXPECT_EQ(buttonTaps, 0) << "its hole went with the turn-on";

    shadowing->AddCutout({button});
    // Held by Ref to tell destruction from mere removal from the list: the Ref turns empty once
    // the object is destroyed, here with no frame stepped in between.
    const engine::Ref<engine::ui::Image> cutout = shadowing->ActiveCutouts().front();
    shadowing->ClearShadowing();
    EXPECT_FALSE(cutout) << "clearing destroys the cut-out objects";
    EXPECT_TRUE(shadowing->IsShadowing()) << "and leaves the overlay on";
}
