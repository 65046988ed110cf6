/*
 * Forwards the configured window to the manager, unlocking in OnEnable what a click locked.
 */
#include "Gearbox/UserInterfaceManager/OpenWindowButton.h"

#include "Gearbox/UserInterfaceManager/IWindowsManager.h"
#include "engine/di/Context.h"

namespace Gearbox::UserInterfaceManager {

void OpenWindowButton::Inject(engine::Context& context) {
    _manager = &context.Resolve<IWindowsManager>();
}

void OpenWindowButton::OnEnable() {
    AbstractButton::OnEnable();
    if (_btn) _btn->SetInteractable(true);
}

void OpenWindowButton::OnButtonClick() {
    // Locks only when the current window closes; otherwise this button may stay enabled, and no
    // OnEnable would come to unlock it.
    if (_config.closeCurrentWindow && _btn) _btn->SetInteractable(false);
    _manager->OpenWindow(_config.window, _config.closeCurrentWindow);
}

} // namespace Gearbox::UserInterfaceManager
