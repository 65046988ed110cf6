/*
 * Passes each click on to the scene's CameraController; when none was resolved, a click does
 * nothing.
 */
#include "game/run/CameraSwitchButton.h"

#include "engine/di/Context.h"
#include "game/run/CameraController.h"

void CameraSwitchButton::Inject(engine::Context& context) {
    _cameraController = context.TryResolve<CameraController>();
}

void CameraSwitchButton::OnButtonClick() {
    if (_cameraController) _cameraController->SwitchFollowCamera();
}
