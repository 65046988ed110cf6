/*
 * Finds the Button once at creation, then ties the click subscription to the component's enabled
 * state.
 */
#include "Gearbox/UserInterfaceManager/AbstractButton.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace Gearbox::UserInterfaceManager {

void AbstractButton::OnCreate() {
    _btn = GetComponent<engine::ui::Button>();
    // A missing Button is only logged; the null checks in OnEnable and OnDisable then leave the
    // component idle.
    if (!_btn) engine::Log::Error("'" + GetObject().Name() + "' has a button component but no Button");
}

void AbstractButton::OnEnable() {
    if (_btn) _btn->onClick.Subscribe(this, &AbstractButton::OnButtonClick);
}

void AbstractButton::OnDisable() {
    if (_btn) _btn->onClick.Unsubscribe(this, &AbstractButton::OnButtonClick);
}

} // namespace Gearbox::UserInterfaceManager
