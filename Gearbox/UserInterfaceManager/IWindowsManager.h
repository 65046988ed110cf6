#pragma once
// What the game holds of the window manager: open a window by its data (closing the top one first, by
// default), go back to the previous one, close windows, and get a created window to fill it in.

#include <vector>

namespace engine {
class Context;
class Prefab;
} // namespace engine

namespace Gearbox::UserInterfaceManager {

class Window;
class WindowData;

class IWindowsManager {
public:
    virtual ~IWindowsManager() = default;
    virtual void Setup(engine::Context* container, const engine::Prefab* canvasTemplate) = 0;
    virtual void OpenWindow(WindowData* data, bool closeLastWindow = true) = 0;
    virtual void OpenPreviousWindow(bool closeLastWindow = true) = 0;
    virtual void CloseWindow(WindowData* data) = 0;
    virtual void CloseWindows(const std::vector<WindowData*>& windows) = 0;
    /// The window created for `data`, or nullptr (with an error line) when it was never opened.
    virtual Window* GetWindowByData(WindowData* data) = 0;
    /// For Window only.
    virtual void AddWindowToList(Window& window) = 0;
    virtual void RemoveWindowFromList(Window& window) = 0;
};

} // namespace Gearbox::UserInterfaceManager
