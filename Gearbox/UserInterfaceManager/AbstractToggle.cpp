/*
 * Finds the Toggle once at creation and ties its change event to the component's enabled state.
 */
#include "Gearbox/UserInterfaceManager/AbstractToggle.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace Gearbox::UserInterfaceManager {

void AbstractToggle::OnCreate() {
    _toggle = GetComponent<engine::ui::Toggle>();
    if (!_toggle) engine::Log::Error("'" + GetObject().Name() + "' has a toggle component but no Toggle");
}

void AbstractToggle::OnEnable() {
    // The object and member pointer given here must match those in OnDisable, where the same pair
    // is used to unsubscribe.
    if (_toggle) _toggle->onValueChanged.Subscribe(this, &AbstractToggle::OnValueChanged);
}

void AbstractToggle::OnDisable() {
    if (_toggle) _toggle->onValueChanged.Unsubscribe(this, &AbstractToggle::OnValueChanged);
}

} // namespace Gearbox::UserInterfaceManager
