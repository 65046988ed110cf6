/*
 * Passes the whole configured list to the manager in one call; closing each window is left to the
 * manager's CloseWindows.
 */
#include "Gearbox/UserInterfaceManager/CloseWindowsButton.h"

#include "Gearbox/UserInterfaceManager/IWindowsManager.h"
#include "engine/di/Context.h"

namespace Gearbox::UserInterfaceManager {

void CloseWindowsButton::Inject(engine::Context& context) {
    _manager = &context.Resolve<IWindowsManager>();
}

void CloseWindowsButton::OnButtonClick() {
    _manager->CloseWindows(_config.windows);
}

} // namespace Gearbox::UserInterfaceManager
