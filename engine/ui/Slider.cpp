/*
 * Keeps a number inside a range and mirrors it into the anchors of the fill and handle rectangles.
 * Pointer presses and drags become a fraction of the control's rectangle, then a value. Changes to
 * value, range or rounding end in Set, which limits the value, redraws and then notifies.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Slider::SetRange(float minValue, float maxValue) {
    _minValue = minValue;
    _maxValue = maxValue;
    Set(_value, true);
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    Set(_value, true);
}

float Slider::ClampValue(float v) const {
    // std::clamp needs its low bound first, so a range given backwards, such as 10 to 0, is put in
    // order here.
    const float lo = std::min(_minValue, _maxValue), hi = std::max(_minValue, _maxValue);
    v = std::clamp(v, lo, hi);
    if (_wholeNumbers) v = std::round(v);
    return v;
}

void Slider::Set(float v, bool notify) {
    v = ClampValue(v);
    const bool changed = v != _value;
    _value = v;
    UpdateVisuals();
    // Listeners run last, when the stored value and the visuals already agree.
    if (changed && notify) onValueChanged.Invoke(v);
}

void Slider::SetValue(float value) {
    Set(value, true);
}
void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero below.
    if (_maxValue == _minValue) return 0.0f;
    return std::clamp((_value - _minValue) / (_maxValue - _minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(_minValue + (_maxValue - _minValue) * std::clamp(t, 0.f, 1.f));
}

// At a fraction of 0.25 a reversed fill spans anchors 0.75 to 1 and the handle sits at 0.75;
// otherwise the fill spans 0 to 0.25.
void Slider::UpdateVisuals() {
    const float t = NormalizedValue();
    const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const int axis = horizontal ? 0 : 1;
    if (fillRect) {
        Vec2 min{0, 0}, max{1, 1};
        if (reversed)
            min[axis] = 1.0f - t;
        else
            max[axis] = t;
        fillRect->SetAnchors(min, max);
    }
    if (handleRect) {
        Vec2 min{0, 0}, max{1, 1};
        min[axis] = max[axis] = reversed ? 1.0f - t : t;
        handleRect->SetAnchors(min, max);
    }
}

void Slider::SetFromPointer(Vec2 p) {
    RectTransform* rt = GetComponent<RectTransform>();
    if (!rt) return;
    const Rect r = rt->WorldRect();
    const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    float t = horizontal ? (r.width > 0 ? (p.x - r.x) / r.width : 0.0f)
                         : (r.height > 0 ? (p.y - r.y) / r.height : 0.0f);
    t = std::clamp(t, 0.0f, 1.0f);
    // With whole numbers on 0..10, a press at 0.26 gives 2.6, stored as 3, so the handle snaps to
    // 0.3.
    SetNormalizedValue(reversed ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

} // namespace engine::ui
