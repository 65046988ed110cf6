/*
 * Keeps the open flag, object activation and manager's list in step, with closing split in two
 * around the optional animation.
 */
#include "Gearbox/UserInterfaceManager/Window.h"

#include "Gearbox/UserInterfaceManager/IWindowAnimation.h"
#include "Gearbox/UserInterfaceManager/IWindowsManager.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Context.h"

namespace Gearbox::UserInterfaceManager {

void Window::Inject(engine::Context& context) {
    _windowsManager = context.TryResolve<IWindowsManager>();
}

void Window::OnCreate() {
    _anim = GetComponent<IWindowAnimation>();
}

bool Window::IsActive() const {
    return GetObject().ActiveSelf();
}

void Window::Open() {
    if (_isOpen) return;
    // Activation also starts the opening animation, as the animation components call their own
    // Open from OnEnable.
    GetObject().SetActive(true);
    _isOpen = true;
    if (_windowsManager) _windowsManager->AddWindowToList(*this);
    OpenInner();
}

void Window::Close(std::function<void()> action) {
    if (!_isOpen) return;
    // Cleared before the animation starts, so a second Close meanwhile returns early and its
    // action is dropped.
    _isOpen = false;
    _actionOnClose = std::move(action);
    if (!_anim) {
        CloseInner();
        return;
    }
    // The animation may finish after the window is destroyed, so the callback tests this reference
    // first.
    engine::Ref<Window> self(this);
    _anim->Close([self] {
        if (self) self->CloseInner();
    });
}

void Window::CloseInner() {
    GetObject().SetActive(false);
    // Off the list before the action runs, so the action can open another window.
    if (_windowsManager) _windowsManager->RemoveWindowFromList(*this);
    // Kept until the next Close replaces it; a copy, since the action may close this window again.
    if (_actionOnClose) {
        auto action = _actionOnClose;
        action();
    }
}

} // namespace Gearbox::UserInterfaceManager
