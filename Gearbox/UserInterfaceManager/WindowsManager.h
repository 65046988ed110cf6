#pragma once
// Creates each window from its template the first time it is asked for (under the canvas made from the
// optional canvas template, else under a plain "Windows Container" object), keeps it for the rest of the
// scene, and tracks the open windows in opening order. Opening with closeLastWindow waits for the top
// window's closing animation before opening the new one.

#include <map>
#include <vector>

#include "Gearbox/UserInterfaceManager/IWindowsManager.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

namespace Gearbox::UserInterfaceManager {

class WindowsManager : public IWindowsManager {
public:
    void Setup(engine::Context* container, const engine::Prefab* canvasTemplate) override;
    void OpenWindow(WindowData* data, bool closeLastWindow = true) override;
    void OpenPreviousWindow(bool closeLastWindow = true) override;
    void CloseWindow(WindowData* data) override;
    void CloseWindows(const std::vector<WindowData*>& windows) override;
    Window* GetWindowByData(WindowData* data) override;
    void AddWindowToList(Window& window) override;
    void RemoveWindowFromList(Window& window) override;

    /// The open windows, oldest first (closing ones included until their animation ends).
    std::vector<Window*> OpenWindows() const;
    engine::SceneObject* CanvasInstance() const { return _canvas.Get(); }
    engine::Transform* WindowsContainer() const { return _windowsContainer.Get(); }

private:
    void Init();
    Window* CreateWindow(WindowData& data);
    Window* LastWindow() const;

    engine::Context* _instantiator = nullptr;
    std::map<const WindowData*, engine::Ref<Window>> _windowsDictionary;
    std::vector<engine::Ref<Window>> _windowsList;
    const engine::Prefab* _canvasTemplate = nullptr;
    engine::Ref<engine::SceneObject> _canvas;
    engine::Ref<engine::Transform> _windowsContainer;
    bool _inited = false;
};

} // namespace Gearbox::UserInterfaceManager
