#pragma once
// Closes the window it sits in when clicked; the window comes from the window's own sub-context (see
// WindowInstaller).

#include "Gearbox/UserInterfaceManager/AbstractButton.h"

namespace Gearbox::UserInterfaceManager {

class IWindowsManager;
class Window;

class CloseCurrentWindowButton : public AbstractButton {
protected:
    void Inject(engine::Context& context) override;
    void OnButtonClick() override;

private:
    IWindowsManager* _manager = nullptr;
    engine::Ref<Window> _window;
};

} // namespace Gearbox::UserInterfaceManager
