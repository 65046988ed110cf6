/*
 * Asks the manager to go back, pairing a lock on click with an unlock in OnEnable.
 */
#include "Gearbox/UserInterfaceManager/OpenPreviousWindowButton.h"

#include "Gearbox/UserInterfaceManager/IWindowsManager.h"
#include "engine/di/Context.h"

namespace Gearbox::UserInterfaceManager {

void OpenPreviousWindowButton::Inject(engine::Context& context) {
    _manager = &context.Resolve<IWindowsManager>();
}

void OpenPreviousWindowButton::OnEnable() {
    AbstractButton::OnEnable();
    if (_btn) _btn->SetInteractable(true);
}

void OpenPreviousWindowButton::OnButtonClick() {
    // Locks before the call: if going back re-enables this button at once, OnEnable's unlock must
    // come last.
    if (_btn) _btn->SetInteractable(false);
    _manager->OpenPreviousWindow(true);
}

} // namespace Gearbox::UserInterfaceManager
