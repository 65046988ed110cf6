#pragma once
// A choice among text options. The caption shows the chosen option; a click opens a list of the options
// below the control, and a click on one chooses it, closes the list and raises onValueChanged. One list is
// open at a time: opening one closes any other, so two lists never lie over each other.

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {
class SceneObject;
}

namespace engine::ui {

class Text;

class Dropdown final : public Selectable, public IPointerClickHandler {
public:
    Event<int> onValueChanged;
    Ref<Text> captionText;
    /// Height of one option of the open list, in canvas units.
    float itemHeight = 80.0f;

    const std::vector<std::string>& Options() const { return _options; }
    void SetOptions(std::vector<std::string> options);
    void AddOptions(const std::vector<std::string>& options);
    void ClearOptions();

    int Value() const { return _value; }
    /// Clamped to the options; raises onValueChanged on a change.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    void RefreshShownValue();

    bool IsExpanded() const { return static_cast<bool>(_list); }
    void Show();
    void Hide();
    /// The open list's option objects, in order (empty when closed).
    std::vector<SceneObject*> ListItems() const;

    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(int value, bool notify);

    std::vector<std::string> _options;
    int _value = 0;
    Ref<SceneObject> _list;
    static inline Ref<Dropdown> s_expanded;
};

} // namespace engine::ui
