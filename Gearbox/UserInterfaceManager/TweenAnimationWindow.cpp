/*
 * Starts tween lists for opening and closing, and polls the close tweens to learn when the window
 * may finish.
 */
#include "Gearbox/UserInterfaceManager/TweenAnimationWindow.h"

namespace Gearbox::UserInterfaceManager {

void TweenAnimationWindow::Open() {
    for (auto& t : _config.openTweens)
        if (t) t->Execute(_config.openStraight);
}

bool TweenAnimationWindow::AllClosed() const {
    // Empty references count as closed; otherwise one missing tween would block the window for
    // good.
    for (auto& t : _config.closeTweens)
        if (t && !t->IsCompleted()) return false;
    return true;
}

void TweenAnimationWindow::Close(std::function<void()> onClosed) {
    if (_config.closeTweens.empty()) {
        // With nothing to play, the callback runs before Close returns, so callers must allow for
        // that.
        if (onClosed) onClosed();
        return;
    }
    for (auto& t : _config.closeTweens)
        if (t) t->Execute(_config.closeStraight);
    StartRoutine(CloseWindowWithDelay(std::move(onClosed)));
}

engine::Routine TweenAnimationWindow::CloseWindowWithDelay(std::function<void()> action) {
    if (!AllClosed()) co_await engine::WaitUntil([this] { return AllClosed(); });
    if (action) action();
}

} // namespace Gearbox::UserInterfaceManager
