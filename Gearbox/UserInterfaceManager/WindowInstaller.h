#pragma once
// An installer on a window template, next to its Window: binds that Window into the window's own
// sub-context, so the controls inside it (the close-current button) get the window they belong to.

#include "engine/di/Installer.h"

namespace Gearbox::UserInterfaceManager {

class WindowInstaller : public engine::ObjectInstaller {
public:
    void InstallBindings(engine::Context& context) override;
};

} // namespace Gearbox::UserInterfaceManager
