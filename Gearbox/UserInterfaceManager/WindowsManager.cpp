/*
 * Turns window data into live windows and passes open and close requests on to them. The
 * dictionary maps each data object to the window made for it, while the list holds windows that
 * enter and leave through AddWindowToList and RemoveWindowFromList, so the open calls here never
 * add to it themselves. Setup has to come before the first open or close request, because that
 * request runs Init, which reads the canvas template once.
 */
#include "Gearbox/UserInterfaceManager/WindowsManager.h"

#include <algorithm>

#include "Gearbox/UserInterfaceManager/Window.h"
#include "Gearbox/UserInterfaceManager/WindowData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Instantiator.h"
#include "engine/di/Prefab.h"

namespace Gearbox::UserInterfaceManager {

void WindowsManager::Setup(engine::Context* container, const engine::Prefab* canvasTemplate) {
    _instantiator = container;
    _canvasTemplate = canvasTemplate;
}

// Sets either _canvas or _windowsContainer, and CreateWindow parents new windows to whichever is
// set.
void WindowsManager::Init() {
    if (_canvasTemplate && *_canvasTemplate)
        _canvas = &engine::Instantiator::Instantiate(*_canvasTemplate);
    else
        _windowsContainer = &engine::SceneObject::Create("Windows Container").GetTransform();
    _inited = true;
}

Window* WindowsManager::CreateWindow(WindowData& data) {
    engine::Transform* parent = _canvas ? &_canvas->GetTransform() : _windowsContainer.Get();
    const engine::Prefab* prefab = data.WindowTemplate().Get();
    if (!prefab) {
        engine::Log::Error("The window '" + data.AssetName() + "' has no template");
        return nullptr;
    }
    engine::SceneObject& object = engine::Instantiator::Instantiate(*prefab, parent);
    Window* window = object.GetComponent<Window>();
    if (!window) {
        engine::Log::Error("The template of the window '" + data.AssetName() + "' has no Window");
        return nullptr;
    }
    window->_data = &data;
    object.SetName(data.AssetName());
    // Assignment also replaces an entry whose window has been destroyed, so the same data gets a
    // fresh window.
    _windowsDictionary[&data] = window;
    return window;
}

Window* WindowsManager::LastWindow() const {
    // Searches from the newest end and skips destroyed windows, which may still hold a place in
    // the list.
    for (auto it = _windowsList.rbegin(); it != _windowsList.rend(); ++it)
        if (*it) return it->Get();
    return nullptr;
}

void WindowsManager::OpenWindow(WindowData* data, bool closeLastWindow) {
    if (!_inited) Init();
    if (!data) {
        engine::Log::Error("OpenWindow: no window data given");
        return;
    }
    auto it = _windowsDictionary.find(data);
    Window* window = it == _windowsDictionary.end() ? nullptr : it->second.Get();
    if (!window) {
        // A failed creation must return here: the repeated call below relies on finding the new
        // dictionary entry, and without one it would recurse without end.
        if (!CreateWindow(*data)) return;
        OpenWindow(data, closeLastWindow);
        return;
    }
    Window* last = LastWindow();
    if (closeLastWindow && last) {
        // The callback may run after the target was destroyed, so it holds a Ref and tests it
        // instead of keeping a raw pointer.
        engine::Ref<Window> target(window);
        last->Close([target] {
            if (target) target->Open();
        });
    } else {
        window->Open();
    }
}

void WindowsManager::OpenPreviousWindow(bool closeLastWindow) {
    if (!_inited) Init();
    // Destroyed entries go first, so that the second from the end is a live window that can be
    // dereferenced. With A, a destroyed window and B in the list, A and B remain and A is opened.
    std::erase_if(_windowsList, [](const engine::Ref<Window>& w) { return !w; });
    if (_windowsList.size() < 2) return;
    OpenWindow(_windowsList[_windowsList.size() - 2]->Data(), closeLastWindow);
}

void WindowsManager::CloseWindow(WindowData* data) {
    if (!_inited) Init();
    // Null data is mapped to end(), so it takes the same error path as data without a window.
    auto it = data ? _windowsDictionary.find(data) : _windowsDictionary.end();
    if (it == _windowsDictionary.end() || !it->second) {
        engine::Log::Error("Окно с именем '" + (data ? data->AssetName() : std::string()) + "' не найдено");
        return;
    }
    it->second->Close();
}

void WindowsManager::CloseWindows(const std::vector<WindowData*>& windows) {
    for (WindowData* w : windows)
        CloseWindow(w);
}

// Only looks up: unlike OpenWindow, it neither runs Init nor creates a window.
Window* WindowsManager::GetWindowByData(WindowData* data) {
    auto it = data ? _windowsDictionary.find(data) : _windowsDictionary.end();
    if (it == _windowsDictionary.end() || !it->second) {
        engine::Log::Error("No window was created for '" + (data ? data->AssetName() : std::string()) + "'");
        return nullptr;
    }
    return it->second.Get();
}

void WindowsManager::AddWindowToList(Window& window) {
    _windowsList.emplace_back(&window);
}

void WindowsManager::RemoveWindowFromList(Window& window) {
    auto it = std::find_if(_windowsList.begin(), _windowsList.end(),
                           [&](const engine::Ref<Window>& w) { return w.Get() == &window; });
    if (it != _windowsList.end()) _windowsList.erase(it);
}

std::vector<Window*> WindowsManager::OpenWindows() const {
    std::vector<Window*> out;
    for (auto& w : _windowsList)
        if (w) out.push_back(w.Get());
    return out;
}

} // namespace Gearbox::UserInterfaceManager
