#pragma once
// Closes a list of windows, in list order, when clicked.

#include <vector>

#include "Gearbox/UserInterfaceManager/AbstractButton.h"

namespace Gearbox::UserInterfaceManager {

class IWindowsManager;
class WindowData;

class CloseWindowsButton : public AbstractButton {
public:
    std::vector<WindowData*> _windows;

protected:
    void Inject(engine::Context& context) override;
    void OnButtonClick() override;

private:
    IWindowsManager* _manager = nullptr;
};

} // namespace Gearbox::UserInterfaceManager
