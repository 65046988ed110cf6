#pragma once
// Opens a window (closing the top one) when created: the first window of a scene.

#include "engine/core/Component.h"

namespace Gearbox::UserInterfaceManager {

class IWindowsManager;
class WindowData;

class OpenWindowOnCreate : public engine::Component {
public:
    struct Config {
        WindowData* window = nullptr;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

protected:
    void Inject(engine::Context& context) override;
    void OnCreate() override;

private:
    Config _config;
    IWindowsManager* _manager = nullptr;
};

} // namespace Gearbox::UserInterfaceManager
