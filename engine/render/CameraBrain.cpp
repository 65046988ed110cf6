/*
 * Picks one virtual camera per frame and moves this object to its pose, blending when the choice
 * changes. The object's own transform is part of the state: a blend starts from what was last
 * written there, so other code that moves it shifts the start.
 */
#include "engine/render/CameraBrain.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void CameraBrain::OnEnable() {
    RenderSystem::Get().Register(*this);
}

void CameraBrain::OnDisable() {
    if (RenderSystem* rs = RenderSystem::Find()) rs->Unregister(*this);
}

void CameraBrain::UpdateBrain(float dt, float unscaledDt) {
    float step = ignoreTimeScale ? unscaledDt : dt;
    RenderSystem& rs = RenderSystem::Get();
    VirtualCamera* live = nullptr;
    for (VirtualCamera* v : rs.LiveVirtualCameras()) {
        // Each candidate is updated, not just the winner, so one that takes over has a current
        // pose.
        v->UpdatePose(step);
        if (!live || v->priority > live->priority ||
            (v->priority == live->priority && v->ActivationStamp() > live->ActivationStamp()))
            live = v;
    }
    Camera* cam = GetComponent<Camera>();
    Transform& t = GetTransform();
    if (!live) {
        // The camera stays where it is, and _hasPose stays set, so the next virtual camera can
        // blend from there.
        _active.Reset();
        _blending = false;
        return;
    }
    if (live != _active.Get()) {
        // Blend from wherever the camera is now, so a switch in the middle of a blend stays smooth.
        _blending = _hasPose && blendTime > 0;
        _from = {t.Position(), t.Rotation(), cam ? cam->fieldOfView : live->fieldOfView};
        _blendElapsed = 0;
        _active = live;
    }
    VirtualCamera::Pose pose = live->State();
    if (_blending) {
        _blendElapsed += step;
        float u = std::clamp(_blendElapsed / blendTime, 0.0f, 1.0f);
        // Eases in and out: u = 0.25 gives 0.15625 and u = 0.5 gives 0.5. The target pose is read
        // afresh each frame, so a moving target is still met at the end.
        float e = u * u * (3 - 2 * u);
        pose.position = glm::mix(_from.position, pose.position, e);
        pose.rotation = glm::slerp(_from.rotation, pose.rotation, e);
        pose.fieldOfView = math::Lerp(_from.fieldOfView, pose.fieldOfView, e);
        if (u >= 1) _blending = false;
    }
    t.SetPositionAndRotation(pose.position, pose.rotation);
    if (cam) cam->fieldOfView = pose.fieldOfView;
    _hasPose = true;
}

} // namespace engine
