/*
 * Drives one animator bool for opening and closing, and reports the close from a timed routine.
 */
#include "Gearbox/UserInterfaceManager/AnimationWindow.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace Gearbox::UserInterfaceManager {

void AnimationWindow::OnCreate() {
    _anim = GetComponent<engine::Animator>();
    if (!_anim) engine::Log::Error("AnimationWindow on '" + GetObject().Name() + "' needs an Animator");
}

void AnimationWindow::Open() {
    if (_anim) _anim->SetBool(_config.animOpenKey, true);
}

void AnimationWindow::Close(std::function<void()> onClosed) {
    if (_anim) _anim->SetBool(_config.animOpenKey, false);
    // The wait starts even without an Animator, so the caller still gets its callback. The
    // animation's end is not observed: closeAnimTime has to cover it.
    StartRoutine(CloseWindowWithDelay(std::move(onClosed)));
}

engine::Routine AnimationWindow::CloseWindowWithDelay(std::function<void()> action) {
    co_await engine::WaitRealtime(_config.closeAnimTime);
    if (action) action();
}

} // namespace Gearbox::UserInterfaceManager
