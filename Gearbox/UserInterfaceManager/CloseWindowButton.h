/*
 * Joins two separately supplied halves: the window asset from Configure and the manager from
 * Inject.
 */
#pragma once
// Closes a given window when clicked.

#include "Gearbox/UserInterfaceManager/AbstractButton.h"

namespace Gearbox::UserInterfaceManager {

class IWindowsManager;
class WindowData;

class CloseWindowButton : public AbstractButton {
public:
    struct Config {
        // Not owned; the click passes on whatever is stored here.
        WindowData* window = nullptr;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

protected:
    void Inject(engine::Context& context) override;
    void OnButtonClick() override;

private:
    Config _config;
    // Not owned; set by Inject, which must run before the first click.
    IWindowsManager* _manager = nullptr;
};

} // namespace Gearbox::UserInterfaceManager
