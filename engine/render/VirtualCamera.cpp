/*
 * Moves its transform towards a follow target, then turns it to face a look target, once per
 * UpdatePose. Enabling stamps the camera, requests a snap and registers it with the render system.
 */
#include "engine/render/VirtualCamera.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"

namespace engine {

namespace {
std::uint64_t g_stamp = 0;

// Fraction of the remaining distance covered in dt so that 99% is covered in `time` seconds.
float DampFraction(float time, float dt) {
    if (time <= 0 || dt <= 0) return dt <= 0 ? 0.0f : 1.0f;
    // 4.60517 is ln 100: at dt = time, exp(-4.60517) = 0.01 of the way is left. For a still
    // target, two half steps cover as much as one whole step.
    return 1.0f - std::exp(-4.60517f * dt / time);
}
} // namespace

VirtualCamera::Pose VirtualCamera::State() const {
    const Transform& t = GetTransform();
    return {t.Position(), t.Rotation(), fieldOfView};
}

void VirtualCamera::UpdatePose(float dt) {
    Transform& t = GetTransform();
    if (follow) {
        Vec3 wanted = follow->Position() + followOffset;
        Vec3 p = t.Position();
        if (_snap) {
            p = wanted;
        } else {
            p.x += (wanted.x - p.x) * DampFraction(damping.x, dt);
            p.y += (wanted.y - p.y) * DampFraction(damping.y, dt);
            p.z += (wanted.z - p.z) * DampFraction(damping.z, dt);
        }
        t.SetPosition(p);
    }
    if (lookAt) {
        // Aims from the position just written, so moving has to come first; a target at the same
        // point leaves the rotation alone.
        Vec3 dir = lookAt->Position() - t.Position();
        if (glm::length(dir) > 1e-6f) t.SetRotation(math::LookRotation(dir));
    }
    _snap = false;
}

void VirtualCamera::OnEnable() {
    _stamp = ++g_stamp;
    _snap = true;
    RenderSystem::Get().Register(*this);
}

void VirtualCamera::OnDisable() {
    if (RenderSystem* rs = RenderSystem::Find()) rs->Unregister(*this);
}

} // namespace engine
