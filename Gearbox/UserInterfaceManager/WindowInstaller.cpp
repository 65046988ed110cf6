#include "Gearbox/UserInterfaceManager/WindowInstaller.h"

#include "Gearbox/UserInterfaceManager/Window.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Context.h"

namespace Gearbox::UserInterfaceManager {

void WindowInstaller::InstallBindings(engine::Context& context) {
    // Bound as the base class: every window control asks for a Window, whatever the window's own class.
    if (Window* w = GetComponent<Window>())
        context.Bind<Window>(*w);
    else
        engine::Log::Error("WindowInstaller on '" + GetObject().Name() + "' has no Window beside it");
}

} // namespace Gearbox::UserInterfaceManager
