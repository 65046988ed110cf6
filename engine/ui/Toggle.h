#pragma once
// An on/off control: a click flips it and raises onValueChanged; its graphic (the check mark) is shown only
// while it is on. Code can set it without notifying, to show a saved setting.

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Toggle final : public Selectable, public IPointerClickHandler {
public:
    Event<bool> onValueChanged;
    /// Shown while on (the check mark); optional.
    Ref<Graphic> graphic;

    bool IsOn() const { return _isOn; }
    /// Raises onValueChanged when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnEnable() override;

private:
    void ShowGraphic();

    bool _isOn = true;
};

} // namespace engine::ui
