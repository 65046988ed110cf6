/*
 * Joins a window list from Configure with a manager from Inject, both needed by the click.
 */
#pragma once
// Closes a list of windows, in list order, when clicked.

#include <vector>

#include "Gearbox/UserInterfaceManager/AbstractButton.h"

namespace Gearbox::UserInterfaceManager {

class IWindowsManager;
class WindowData;

class CloseWindowsButton : public AbstractButton {
public:
    struct Config {
        std::vector<WindowData*> windows{};
    };
    // Copies the vector, so later changes to the caller's list do not reach the button; the assets
    // themselves are only pointed to.
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

protected:
    void Inject(engine::Context& context) override;
    void OnButtonClick() override;

private:
    Config _config;
    IWindowsManager* _manager = nullptr;
};

} // namespace Gearbox::UserInterfaceManager
