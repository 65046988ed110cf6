/*
 * Closes its enclosing window through the manager, which takes window data, not the component.
 */
#include "Gearbox/UserInterfaceManager/CloseCurrentWindowButton.h"

#include "Gearbox/UserInterfaceManager/IWindowsManager.h"
#include "Gearbox/UserInterfaceManager/Window.h"
#include "engine/di/Context.h"

namespace Gearbox::UserInterfaceManager {

void CloseCurrentWindowButton::Inject(engine::Context& context) {
    _manager = &context.Resolve<IWindowsManager>();
    _window = &context.Resolve<Window>();
}

void CloseCurrentWindowButton::OnButtonClick() {
    // Data is read at click time, so it need not be set when Inject runs.
    if (_window) _manager->CloseWindow(_window->Data());
}

} // namespace Gearbox::UserInterfaceManager
