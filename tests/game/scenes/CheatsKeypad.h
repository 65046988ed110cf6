#pragma once
// Where a tester presses the game scene's hidden keypad: just inside the screen corner of button `digit`
// (1 top left, 2 top right, 3 bottom left, 4 bottom right), clear of the controls that lie over the
// buttons' inner parts.

#include <string>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestApp.h"

namespace cheats_test {

inline engine::Vec2 KeypadPoint(const testing_support::TestApp& app, int digit) {
    engine::SceneObject* button = app.FindObject("Keypad " + std::to_string(digit));
    if (!button) return {-1, -1}; // off the screen: the press reaches nothing
    const engine::Rect r = button->GetComponent<engine::ui::RectTransform>()->WorldRect();
    const bool left = digit == 1 || digit == 3, top = digit <= 2;
    constexpr float kInset = 6.0f;
    return {left ? r.x + kInset : r.Max().x - kInset, top ? r.Max().y - kInset : r.y + kInset};
}

/// Taps every digit of `digits` in turn, a frame apart.
inline void PressKeypad(testing_support::TestApp& app, const std::string& digits) {
    for (char d : digits) {
        app.Tap(KeypadPoint(app, d - '0'));
        app.Step();
    }
}

} // namespace cheats_test
