/*
 * Ties the click handler to the time the component is enabled and keeps the shared s_live list in
 * step. OnCreate finds the button the other two hooks use, so an override has to call the base
 * version.
 */
#include "Gearbox/UserInterfaceManager/AbstractButton.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace Gearbox::UserInterfaceManager {

void AbstractButton::OnCreate() {
    _btn = GetComponent<engine::ui::Button>();
    if (!_btn) engine::Log::Error("'" + GetObject().Name() + "' has a button component but no Button");
}

std::vector<AbstractButton*> AbstractButton::Live() {
    // Refs to destroyed components test false; dropping them first keeps null pointers out of the
    // result.
    std::erase_if(s_live, [](const engine::Ref<AbstractButton>& b) { return !b; });
    std::vector<AbstractButton*> out;
    out.reserve(s_live.size());
    for (const auto& b : s_live)
        out.push_back(b.Get());
    return out;
}

void AbstractButton::OnEnable() {
    s_live.emplace_back(this);
    if (_btn) _btn->onClick.Subscribe(this, &AbstractButton::OnButtonClick);
}

void AbstractButton::OnDisable() {
    std::erase_if(s_live, [this](const engine::Ref<AbstractButton>& b) { return !b || b.Get() == this; });
    if (_btn) _btn->onClick.Unsubscribe(this, &AbstractButton::OnButtonClick);
}

} // namespace Gearbox::UserInterfaceManager
