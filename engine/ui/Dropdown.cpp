/*
 * Keeps a chosen index within the option list and builds the open list from scratch each time it
 * is shown, as child objects with one button per option. Changes of the index go through Set,
 * apart from the reset in ClearOptions, and a click on an option reaches it through SetValue. A
 * static reference to the dropdown opened last lets Show close that one first.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::ui {

void Dropdown::SetOptions(std::vector<std::string> options) {
    _options = std::move(options);
    // Pulls the old index into the new list without notifying: index 4 with three new options
    // becomes 2.
    Set(_value, false);
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    _options.insert(_options.end(), options.begin(), options.end());
    // Appending leaves the index valid, but a list that was empty now has a first option to show.
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    _options.clear();
    _value = 0;
    RefreshShownValue();
}

void Dropdown::Set(int value, bool notify) {
    // An empty list needs its own case, since clamping to an upper bound of -1 below the lower
    // bound 0 is undefined.
    if (_options.empty())
        value = 0;
    else
        value = std::clamp(value, 0, static_cast<int>(_options.size()) - 1);
    const bool changed = value != _value;
    _value = value;
    // Index and caption are updated before the event, so subscribers already read the new value.
    RefreshShownValue();
    if (changed && notify) onValueChanged.Invoke(value);
}

void Dropdown::SetValue(int value) {
    Set(value, true);
}
void Dropdown::SetValueWithoutNotify(int value) {
    Set(value, false);
}

void Dropdown::RefreshShownValue() {
    if (!captionText) return;
    // The index is used unchecked and relies on Set having clamped it.
    captionText->SetText(_options.empty() ? std::string() : _options[static_cast<std::size_t>(_value)]);
}

void Dropdown::Show() {
    if (_list || !IsInteractable()) return;
    // The remembered dropdown may already be closed; hiding it again does nothing.
    if (Dropdown* other = s_expanded.Get(); other && other != this) other->Hide();
    s_expanded = *this;
    SceneObject& list = SceneObject::Create("Dropdown List", &GetTransform());
    auto& listRect = list.AddComponent<RectTransform>();
    // Hangs from the control's lower edge, as wide as the control.
    listRect.SetAnchors({0, 0}, {1, 0});
    listRect.SetPivot({0.5f, 1.0f});
    listRect.SetSizeDelta({0, itemHeight * static_cast<float>(_options.size())});
    listRect.SetAnchoredPosition({0, 0});
    list.AddComponent<Image>().SetColor(Color::White());
    for (std::size_t i = 0; i < _options.size(); ++i) {
        SceneObject& item =
            SceneObject::Create("Item " + std::to_string(i) + ": " + _options[i], &list.GetTransform());
        auto& r = item.AddComponent<RectTransform>();
        r.SetAnchors({0, 1}, {1, 1});
        r.SetPivot({0.5f, 1.0f});
        r.SetSizeDelta({0, itemHeight});
        // Items hang from the list's top edge: at a height of 80, item 2 sits at -160.
        r.SetAnchoredPosition({0, -itemHeight * static_cast<float>(i)});
        auto& bg = item.AddComponent<Image>();
        bg.SetColor(static_cast<int>(i) == _value ? Color(0.85f, 0.9f, 1.0f) : Color::White());
        auto& button = item.AddComponent<Button>();
        const int index = static_cast<int>(i);
        button.onClick.Subscribe(*this, [this, index] {
            // Choosing the current option raises no event and just closes the list.
            SetValue(index);
            Hide();
        });
        SceneObject& label = SceneObject::Create("Text", &item.GetTransform());
        auto& lr = label.AddComponent<RectTransform>();
        lr.SetAnchors({0, 0}, {1, 1});
        lr.SetSizeDelta({-20, 0});
        auto& text = label.AddComponent<Text>();
        text.SetText(_options[i]);
        text.SetColor(Color::Black());
        // Touches on the label fall to the item's image behind it.
        text.SetRaycastTarget(false);
        if (captionText) text.fontSize = captionText->fontSize;
    }
    _list = &list;
}

void Dropdown::Hide() {
    if (_list) SceneObject::Destroy(_list.Get());
    // Dropping the reference here makes IsExpanded false at once.
    _list.Reset();
}

std::vector<SceneObject*> Dropdown::ListItems() const {
    std::vector<SceneObject*> items;
    if (!_list) return items;
    for (std::size_t i = 0; i < _list->ChildCount(); ++i)
        items.push_back(&_list->Child(i));
    return items;
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    if (_list)
        Hide();
    else
        Show();
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

} // namespace engine::ui
