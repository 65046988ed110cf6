/*
 * Keeps one follow camera enabled by index and switches the board camera separately. Configure
 * only stores the cameras and the first index; Start applies it, so SetTarget and the switches
 * must come after Configure to reach the cameras.
 */
#include "game/run/CameraController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/VirtualCamera.h"

void CameraController::Configure(const Config& config) {
    _config = config;
    _cameraIndex = config.cameraIndex;
}

void CameraController::Start() {
    SwitchFollowCamera(_cameraIndex);
}

void CameraController::SetTarget(engine::Transform& target) {
    for (auto& camera : _config.followCameras)
        if (camera) camera->follow = &target;
}

void CameraController::SetCamera(bool merge) {
    if (_config.mergeCamera) _config.mergeCamera->SetEnabled(merge);
}

void CameraController::SwitchFollowCamera(int index) {
    const int count = static_cast<int>(_config.followCameras.size());
    // A bad index returns before anything changes, so the current camera stays on.
    if (index < 0 || index >= count) {
        engine::Log::Error("CameraController on '" + GetObject().Name() + "': no follow camera " +
                           std::to_string(index) + " of " + std::to_string(count));
        return;
    }
    _cameraIndex = index;
    for (int i = 0; i < count; ++i)
        if (auto& camera = _config.followCameras[static_cast<std::size_t>(i)]) camera->SetEnabled(i == index);
}

void CameraController::SwitchFollowCamera() {
    const int count = static_cast<int>(_config.followCameras.size());
    // Without cameras the modulo below would divide by zero. With three cameras, index 2 goes to
    // (2 + 1) % 3 = 0.
    if (count == 0) return;
    SwitchFollowCamera((_cameraIndex + 1) % count);
}
