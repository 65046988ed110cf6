#pragma once
// How a window plays its opening and closing: a component on the window's object. Close must call
// `onClosed` (when given) exactly once, when the closing animation has finished.

#include <functional>

namespace Gearbox::UserInterfaceManager {

class IWindowAnimation {
public:
    virtual ~IWindowAnimation() = default;
    virtual void Open() = 0;
    virtual void Close(std::function<void()> onClosed) = 0;
};

} // namespace Gearbox::UserInterfaceManager
