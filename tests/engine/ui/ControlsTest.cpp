/*
 * Drives toggles, sliders, dropdowns and buttons through taps, drags and direct setters, and
 * checks their value, their look and the change events they raise. Each test places its elements
 * through the fixture, adds the control to an image's object and runs one step before it asks or
 * touches anything. Where events matter, a lambda appends them to a local vector, so one list
 * shows both which changes were announced and which were made silently. Positions are lower-left
 * corners, so a tap's place in a control can be worked out from the numbers in the test.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

class ControlsTest : public ui_test::UiFixture {};

TEST_F(ControlsTest, ToggleFlipsOnClickAndCanBeSetSilently) {
    auto& img = ImageAt("Toggle", {100, 100}, {100, 100});
    auto& check = ImageAt("Check", {0, 0}, {50, 50}, img.GetRectTransform());
    // The check mark covers a corner of the toggle. With its raycast target off it takes no part
    // in hit testing, and the taps land on the toggle's own image.
    check.SetRaycastTarget(false);
    auto& toggle = img.GetObject().AddComponent<Toggle>();
    toggle.graphic = &check;
    std::vector<bool> changes;
    toggle.onValueChanged.SubscribeUnowned([&](bool v) { changes.push_back(v); });
    app->Step();

    // The toggle starts on, so the first tap turns it off and hides the check mark, and the second
    // turns it on again.
    Tap({150, 150});
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FALSE(check.Enabled());
    Tap({150, 150});
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    // A silent set still updates the check mark. It also leaves the toggle off, which is why
    // SetIsOn(false) below finds nothing to change and the list stays at two entries.
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_FALSE(check.Enabled());
    toggle.SetIsOn(false); // no change, no event
    EXPECT_EQ(changes.size(), 2u);
    toggle.SetInteractable(false);
    Tap({150, 150});
    EXPECT_FALSE(toggle.IsOn());
}

// A control keeps what the groups above it decided between frames; every way a group above it can change,
// within one frame, is seen at the next question.
TEST_F(ControlsTest, InteractabilityFollowsTheGroupsAboveWithinAFrame) {
    auto& outer = Element("Outer", {0, 0}, {500, 500});
    auto& inner = Element("Inner", {0, 0}, {400, 400}, &outer);
    auto& elsewhere = Element("Elsewhere", {600, 0}, {400, 400});
    auto& button = ImageAt("Button", {10, 10}, {100, 100}, &inner).GetObject().AddComponent<Button>();
    auto& group = outer.GetObject().AddComponent<CanvasGroup>();
    // The only step in this test. Each later answer has to be right when asked, with no frame in
    // between to refresh it.
    app->Step();
    ASSERT_TRUE(button.IsInteractable());

    group.SetInteractable(false);
    EXPECT_FALSE(button.IsInteractable()) << "the group's flag";
    EXPECT_EQ(button.CurrentState(), Selectable::State::Disabled);
    group.SetEnabled(false);
    EXPECT_TRUE(button.IsInteractable()) << "a disabled group";
    group.SetEnabled(true);
    EXPECT_FALSE(button.IsInteractable());
    button.GetTransform().SetParent(&elsewhere.GetTransform());
    EXPECT_TRUE(button.IsInteractable()) << "moved out from under the group";
    // The chain above the button is now Elsewhere, Inner, Outer, so the group counts again
    // although the button's own parent did not change.
    elsewhere.GetTransform().SetParent(&inner.GetTransform());
    EXPECT_FALSE(button.IsInteractable()) << "its parent moved under the group";
    SceneObject::Destroy(&group);
    EXPECT_TRUE(button.IsInteractable()) << "the group destroyed";
    // Outer's group is gone, so this one on Inner alone decides the answer.
    auto& added = inner.GetObject().AddComponent<CanvasGroup>();
    added.SetInteractable(false);
    EXPECT_FALSE(button.IsInteractable()) << "a group added above";
    inner.GetObject().SetActive(false);
    inner.GetObject().SetActive(true);
    EXPECT_FALSE(button.IsInteractable()) << "the group's object back from inactive";
    added.SetInteractable(true);
    EXPECT_TRUE(button.IsInteractable());
}

TEST_F(ControlsTest, SliderFollowsThePointerAndClampsItsValue) {
    auto& img = ImageAt("Slider", {100, 100}, {400, 50});
    auto& fill = RectTransform::Create("Fill", &img.GetTransform());
    auto& slider = img.GetObject().AddComponent<Slider>();
    slider.fillRect = &fill;
    slider.SetRange(0, 10);
    std::vector<float> values;
    slider.onValueChanged.SubscribeUnowned([&](float v) { values.push_back(v); });
    app->Step();

    // The slider spans x 100..500, so x 200 is (200 - 100) / 400 = 0.25 of the way, or 2.5 in the
    // range 0..10. The fill shows the same fraction through its right anchor.
    Tap({200, 120}); // a quarter along
    EXPECT_NEAR(slider.Value(), 2.5f, 1e-4f);
    EXPECT_NEAR(fill.AnchorMax().x, 0.25f, 1e-4f);
    app->Drag({200, 120}, {900, 120}, 4); // dragged past the end
    app->Step();
    EXPECT_FLOAT_EQ(slider.Value(), 10.0f);
    slider.SetWholeNumbers(true);
    // Rounds to 3 and raises the event, which makes 3 the last entry in the list.
    slider.SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider.Value(), 3.0f);
    // Clamps to the lower end, 0. The last recorded value stays 3, so the silent set announced
    // nothing.
    slider.SetValueWithoutNotify(-5);
    EXPECT_FLOAT_EQ(slider.Value(), 0.0f);
    EXPECT_EQ(values.back(), 3.0f);
}

TEST_F(ControlsTest, DropdownOpensAListAndChoosesAnOption) {
    auto& img = ImageAt("Dropdown", {100, 1000}, {400, 80});
    auto& caption = RectTransform::Create("Caption", &img.GetTransform()).GetObject().AddComponent<Text>();
    caption.SetRaycastTarget(false);
    auto& dd = img.GetObject().AddComponent<Dropdown>();
    dd.captionText = &caption;
    dd.SetOptions({"Rolling", "Bouncing", "Both"});
    std::vector<int> chosen;
    dd.onValueChanged.SubscribeUnowned([&](int v) { chosen.push_back(v); });
    app->Step();
    EXPECT_EQ(caption.GetText(), "Rolling");

    Tap({300, 1040});
    ASSERT_TRUE(dd.IsExpanded());
    ASSERT_EQ(dd.ListItems().size(), 3u);
    // Items hang below the control, 80 units each: the third one spans y 760..840.
    Tap({300, 800});
    EXPECT_FALSE(dd.IsExpanded());
    EXPECT_EQ(dd.Value(), 2);
    EXPECT_EQ(caption.GetText(), "Both");
    EXPECT_EQ(chosen, std::vector<int>{2});

    // The highest index is 2, so 7 becomes 2, and the list of choices gains nothing from it.
    dd.SetValueWithoutNotify(7); // out of range clamps
    EXPECT_EQ(dd.Value(), 2);
    dd.SetValue(0);
    EXPECT_EQ(chosen, (std::vector<int>{2, 0}));
}

// Side by side, as the cheats panel has them: opening the second closes the first, whose list would
// otherwise lie under the second's.
TEST_F(ControlsTest, OpeningADropdownClosesTheOtherOpenOne) {
    std::vector<Dropdown*> dropdowns;
    // The two controls span x 100..500 and 500..900, so the taps at x 300 and 700 hit their
    // centres.
    for (float x : {100.0f, 500.0f}) {
        auto& img = ImageAt("Dropdown", {x, 1000}, {400, 80});
        auto& dd = img.GetObject().AddComponent<Dropdown>();
        dd.SetOptions({"One", "Two"});
        dropdowns.push_back(&dd);
    }
    app->Step();
    Tap({300, 1040});
    ASSERT_TRUE(dropdowns[0]->IsExpanded());
    // This one tap must both close the first list and open the second; it is not spent on closing
    // alone.
    Tap({700, 1040});
    EXPECT_TRUE(dropdowns[1]->IsExpanded());
    EXPECT_FALSE(dropdowns[0]->IsExpanded()) << "two lists open at once";
    Tap({700, 1040});
    EXPECT_FALSE(dropdowns[1]->IsExpanded());
    Tap({300, 1040});
    EXPECT_TRUE(dropdowns[0]->IsExpanded()) << "the first opens again";
}

TEST_F(ControlsTest, ButtonTintFollowsItsState) {
    auto& img = ImageAt("Button", {0, 0}, {100, 100});
    auto& b = img.GetObject().AddComponent<Button>();
    app->Step();
    EXPECT_EQ(img.GetTint(), b.colors.normal);
    app->PointerDown({50, 50});
    app->Step();
    EXPECT_EQ(b.CurrentState(), Selectable::State::Pressed);
    EXPECT_EQ(img.GetTint(), b.colors.pressed);
    // The press ends before the button is disabled, so the disabled tint is not checked on a
    // button still held.
    app->PointerUp({50, 50});
    app->Step();
    // No step follows, so the tint has to change within the call.
    b.SetInteractable(false);
    EXPECT_EQ(img.GetTint(), b.colors.disabled);
}

} // namespace
