#pragma once
// The root component of every window template. Opening activates the window and puts it on the manager's
// list; closing plays the window's animation (if it has one) and then deactivates it and takes it off the
// list, calling the given action last. A window that is closing is no longer open but stays listed until
// its animation ends. Game windows derive from it and fill OpenInner/CloseInner.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Gearbox::UserInterfaceManager {

class IWindowAnimation;
class IWindowsManager;
class WindowData;

class Window : public engine::Component {
public:
    WindowData* Data() const { return _data; }
    bool IsOpen() const { return _isOpen; }
    /// Whether the window's object is itself active.
    virtual bool IsActive() const;

    /// For the manager only.
    virtual void Open();
    virtual void Close(std::function<void()> action = nullptr);

protected:
    void Inject(engine::Context& context) override;
    void OnCreate() override;
    virtual void OpenInner() {}
    virtual void CloseInner();

    bool _isOpen = false;
    IWindowsManager* _windowsManager = nullptr;

private:
    friend class WindowsManager;

    WindowData* _data = nullptr;
    engine::Ref<IWindowAnimation> _anim;
    std::function<void()> _actionOnClose;
};

} // namespace Gearbox::UserInterfaceManager
