/*
 * Requests the configured window from the manager during OnCreate, so Configure and Inject must
 * both have run by then.
 */
#include "Gearbox/UserInterfaceManager/OpenWindowOnCreate.h"

#include "Gearbox/UserInterfaceManager/IWindowsManager.h"
#include "engine/di/Context.h"

namespace Gearbox::UserInterfaceManager {

void OpenWindowOnCreate::Inject(engine::Context& context) {
    _manager = &context.Resolve<IWindowsManager>();
}

void OpenWindowOnCreate::OnCreate() {
    _manager->OpenWindow(_config.window, true);
}

} // namespace Gearbox::UserInterfaceManager
