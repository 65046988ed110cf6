/*
 * Finds the Slider once at creation and ties its change event to the component's enabled state.
 */
#include "Gearbox/UserInterfaceManager/AbstractSlider.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace Gearbox::UserInterfaceManager {

void AbstractSlider::OnCreate() {
    _slider = GetComponent<engine::ui::Slider>();
    if (!_slider) engine::Log::Error("'" + GetObject().Name() + "' has a slider component but no Slider");
}

void AbstractSlider::OnEnable() {
    // OnValueChanged is pure virtual here, so the base member pointer reaches the derived handler;
    // OnDisable must name the same pair.
    if (_slider) _slider->onValueChanged.Subscribe(this, &AbstractSlider::OnValueChanged);
}

void AbstractSlider::OnDisable() {
    if (_slider) _slider->onValueChanged.Unsubscribe(this, &AbstractSlider::OnValueChanged);
}

} // namespace Gearbox::UserInterfaceManager
