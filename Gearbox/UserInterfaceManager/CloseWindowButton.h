#pragma once
// Closes a given window when clicked.

#include "Gearbox/UserInterfaceManager/AbstractButton.h"

namespace Gearbox::UserInterfaceManager {

class IWindowsManager;
class WindowData;

class CloseWindowButton : public AbstractButton {
public:
    WindowData* _window = nullptr;

protected:
    void Inject(engine::Context& context) override;
    void OnButtonClick() override;

private:
    IWindowsManager* _manager = nullptr;
};

} // namespace Gearbox::UserInterfaceManager
