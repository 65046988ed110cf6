/*
 * Creates the manager while bindings are installed and shares its ownership with the context.
 * Setup comes before Bind, so the interface is bound to a configured manager.
 */
#include "Gearbox/UserInterfaceManager/WindowsManagerInstaller.h"

#include <memory>

#include "Gearbox/UserInterfaceManager/WindowsManager.h"
#include "engine/di/Context.h"

namespace Gearbox::UserInterfaceManager {

void WindowsManagerInstaller::InstallBindings(engine::Context& context) {
    auto manager = std::make_shared<WindowsManager>();
    manager->Setup(&context, _canvas.Get());
    context.Bind<IWindowsManager>(std::shared_ptr<IWindowsManager>(manager));
}

} // namespace Gearbox::UserInterfaceManager
