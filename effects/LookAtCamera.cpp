/*
 * Caches the main camera's transform once, in Start; when there is no main camera, Face does
 * nothing from then on.
 */
#include "effects/LookAtCamera.h"

#include "engine/render/Camera.h"

void LookAtCamera::Start() {
    if (engine::Camera* camera = engine::Camera::Main()) _camera = &camera->GetTransform();
    Face();
}

void LookAtCamera::Update() {
    if (_config.needUpdate) Face();
}

void LookAtCamera::Face() {
    if (_camera) GetTransform().LookAt(_camera->Position());
}
