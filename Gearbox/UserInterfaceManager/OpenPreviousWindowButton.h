#pragma once
// Goes back to the previous window when clicked, locking itself until its window opens again.

#include "Gearbox/UserInterfaceManager/AbstractButton.h"

namespace Gearbox::UserInterfaceManager {

class IWindowsManager;

class OpenPreviousWindowButton : public AbstractButton {
protected:
    void Inject(engine::Context& context) override;
    void OnEnable() override;
    void OnButtonClick() override;

private:
    IWindowsManager* _manager = nullptr;
};

} // namespace Gearbox::UserInterfaceManager
