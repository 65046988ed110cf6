// The tutorial's hand on a bare canvas: its poses and their loop in real time, pointing at elements and
// screen points with its fingertip, turning away from the screen edges (in the picture too), following a
// target, and all of it stopping when the hand is switched off.

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/UISystem.h"
#include "game/tutorial/HandPointer.h"
#include "tests/engine/ui/UiFixture.h"

using engine::Vec2;
using State = HandPointer::State;

namespace {

class HandPointerTest : public ui_test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        handRect = &Element("Hand", {0, 0}, {200, 200});
        // The pivot is the fingertip, 37.5% from the left and 97% from the bottom; moving the
        // element therefore moves the fingertip, and mirroring turns the picture about that point.
        handRect->SetPivot({0.375f, 0.97f});
        image = &handRect->GetObject().AddComponent<engine::ui::Image>();
        // The hand lies over what it points at, so its picture must not take the taps.
        image->SetRaycastTarget(false);
        press = &Element("Press", {0, 0}, {60, 60}, handRect).GetObject();
        press->SetActive(false);
        hand = &handRect->GetObject().AddComponent<HandPointer>();
        hand->Configure({.image = *image, .particlesPressGO = *press});
        app->Step();
    }
    Vec2 Fingertip() const {
        const engine::Vec3 p = handRect->GetTransform().Position();
        return {p.x, p.y};
    }
    /// The hand's picture as drawn this frame.
    engine::ui::UIDrawCommand Drawn() const {
        for (const auto& c : engine::ui::UISystem::Current().BuildDrawList())
            if (c.sprite == image->sprite) return c;
        ADD_FAILURE() << "the hand is not drawn";
        return {};
    }

    engine::ui::RectTransform* handRect = nullptr;
    engine::ui::Image* image = nullptr;
    engine::SceneObject* press = nullptr;
    HandPointer* hand = nullptr;
};

} // namespace

TEST_F(HandPointerTest, EachPoseShowsItsPictureAndOnlyPressingShowsThePressEffect) {
    // Pressing comes twice, so the effect is seen to return after being hidden and to vanish on
    // the way into both Up and Pointing.
    const struct {
        State state;
        const char* sprite;
        bool pressEffect;
    } poses[] = {{State::Pressing, "HandPressing", true},
                 {State::Up, "HandUp", false},
                 {State::Pressing, "HandPressing", true},
                 {State::Pointing, "Hand", false}};
    for (const auto& p : poses) {
        hand->SetState(p.state);
        EXPECT_EQ(hand->CurrentState(), p.state);
        EXPECT_EQ(image->sprite, p.sprite);
        EXPECT_EQ(press->ActiveSelf(), p.pressEffect) << p.sprite;
    }
}

TEST_F(HandPointerTest, ThePoseLoopRunsOnRealTimeAndStopsWhenTheHandIsSwitchedOff) {
    engine::Time::timeScale = 0.0f; // a paused game still shows the hand moving
    // One lap lasts 1.3 s. The checks fall at about 1.1 s, in Pressing; at 1.4 s, which is 0.1 s
    // into the second lap and so Pointing; and at 2.4 s, 1.1 s into that lap and Pressing again.
    hand->StateSwitchSequence({{State::Pointing, 1.0f}, {State::Pressing, 0.3f}});
    app->Step();
    EXPECT_EQ(hand->CurrentState(), State::Pointing);
    app->StepSeconds(1.1f);
    EXPECT_EQ(hand->CurrentState(), State::Pressing);
    app->StepSeconds(0.3f);
    EXPECT_EQ(hand->CurrentState(), State::Pointing) << "and loops";
    app->StepSeconds(1.0f);
    EXPECT_EQ(hand->CurrentState(), State::Pressing);

    // The old loop has no Up and its lap is shorter than the 1.5 s stepped, so it would have
    // changed the state if it still ran.
    auto replaced = hand->StateSwitchSequence({{State::Up, 5.0f}});
    app->StepSeconds(1.5f);
    EXPECT_EQ(hand->CurrentState(), State::Up) << "a new loop replaces the old one";

    hand->SetEnabled(false);
    EXPECT_FALSE(replaced.IsActive());
    hand->SetState(State::Pointing);
    // Longer than the 5 s hold, so a loop still alive would have set Up again by now.
    app->StepSeconds(6.0f);
    EXPECT_EQ(hand->CurrentState(), State::Pointing);
    // The time scale is shared by the whole process, so it is put back for the tests that follow.
    engine::Time::timeScale = 1.0f;
}

TEST_F(HandPointerTest, PointingPutsTheFingertipThereAndTurnsTheHandAwayFromTheEdgeItWouldLeave) {
    // With both at 200, the picture reaches 125 to the right of the fingertip and 194 below it. At
    // x = 955 it ends exactly at 1080 and stays as it is; at 956 it would end at 1081, so it
    // turns. At y = 193 it would reach -1, so it flips upwards.
    const float w = handRect->WorldRect().width, h = handRect->WorldRect().height;
    const struct {
        const char* where;
        Vec2 at;
        float scaleX, scaleY;
    } cases[] = {
        {"the middle", {540, 960}, 1, 1},
        {"near the right edge", {1080 - w * 0.625f + 1, 960}, -1, 1},
        {"just clear of the right edge", {1080 - w * 0.625f, 960}, 1, 1},
        {"near the bottom", {540, h * 0.97f - 1}, 1, -1},
        {"near the lower-right corner", {1000, 10}, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        hand->PointOnScreen(c.at);
        app->Step();
        EXPECT_EQ(Fingertip(), c.at);
        EXPECT_EQ(handRect->GetTransform().LocalScale(), engine::Vec3(c.scaleX, c.scaleY, 1));
        // Drawn mirrored about the fingertip: the picture stays on screen and flips.
        const auto drawn = Drawn();
        // The drawn rectangle keeps a positive size, and mirroring appears as a negative uv size.
        // Near the right edge the turned picture spans 831 to 1031.
        EXPECT_GE(drawn.rect.width, 0.0f);
        EXPECT_GE(drawn.rect.x, -1e-3f);
        EXPECT_LE(drawn.rect.x + drawn.rect.width, 1080.0f + 1e-3f);
        EXPECT_GE(drawn.rect.y, -1e-3f);
        EXPECT_LE(drawn.rect.y + drawn.rect.height, 1920.0f + 1e-3f);
        EXPECT_EQ(drawn.uv.width < 0, c.scaleX < 0);
        EXPECT_EQ(drawn.uv.height < 0, c.scaleY < 0);
    }
}

TEST_F(HandPointerTest, PointingAtAnElementShowsTheHandOverItsCentreAndFollowingTracksItUntilItIsGone) {
    handRect->GetObject().SetActive(false);
    auto& button = Element("Button", {100, 400}, {300, 100});
    hand->PointOn(button);
    EXPECT_TRUE(handRect->GetObject().ActiveSelf()) << "pointing shows the hand";
    EXPECT_EQ(Fingertip(), Vec2(250, 450)) << "the centre, not the element's corner pivot";

    hand->Follow(&button);
    button.SetAnchoredPosition({500, 800});
    app->Step();
    EXPECT_EQ(Fingertip(), Vec2(650, 850));
    // The target is destroyed while still followed; the next frame must notice this and end the
    // following.
    engine::SceneObject::Destroy(&button.GetObject());
    app->Step();
    EXPECT_FALSE(hand->IsFollowing());
}
