/*
 * Resolves the manager at injection and hands it the configured window data on a click, which
 * therefore needs Inject first.
 */
#include "Gearbox/UserInterfaceManager/CloseWindowButton.h"

#include "Gearbox/UserInterfaceManager/IWindowsManager.h"
#include "engine/di/Context.h"

namespace Gearbox::UserInterfaceManager {

void CloseWindowButton::Inject(engine::Context& context) {
    _manager = &context.Resolve<IWindowsManager>();
}

void CloseWindowButton::OnButtonClick() {
    _manager->CloseWindow(_config.window);
}

} // namespace Gearbox::UserInterfaceManager
