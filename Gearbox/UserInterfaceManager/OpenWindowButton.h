#pragma once
// Opens a window when clicked. When it also closes the current window it locks itself until its own window
// opens again, so a second press cannot drop the request.

#include "Gearbox/UserInterfaceManager/AbstractButton.h"

namespace Gearbox::UserInterfaceManager {

class IWindowsManager;
class WindowData;

class OpenWindowButton : public AbstractButton {
public:
    struct Config {
        WindowData* window = nullptr;
        bool closeCurrentWindow = true;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

protected:
    void Inject(engine::Context& context) override;
    void OnEnable() override;
    void OnButtonClick() override;

private:
    Config _config;
    IWindowsManager* _manager = nullptr;
};

} // namespace Gearbox::UserInterfaceManager
