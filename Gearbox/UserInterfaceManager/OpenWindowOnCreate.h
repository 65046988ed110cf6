#pragma once
// Opens a window (closing the top one) when created: the first window of a scene.

#include "engine/core/Component.h"

namespace Gearbox::UserInterfaceManager {

class IWindowsManager;
class WindowData;

class OpenWindowOnCreate : public engine::Component {
public:
    WindowData* _window = nullptr;

protected:
    void Inject(engine::Context& context) override;
    void OnCreate() override;

private:
    IWindowsManager* _manager = nullptr;
};

} // namespace Gearbox::UserInterfaceManager
