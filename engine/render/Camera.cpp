/*
 * Converts between world, viewport and screen points for a camera and keeps the matrices this
 * needs. The conversions start from Current(), which gathers the pose, lens fields and pixel size
 * into a Lens and rebuilds the matrices only when that differs from the kept one. World points
 * reach the screen through the viewport step, and screen points return to the world through a ray.
 * Enabling the camera registers it with the render system, and disabling it takes it out.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"

namespace engine {

Camera* Camera::Main() {
    RenderSystem* rs = RenderSystem::Find();
    return rs ? rs->MainCamera() : nullptr;
}

int Camera::PixelWidth() const {
    return _target ? _target->Width() : Screen::width;
}

int Camera::PixelHeight() const {
    return _target ? _target->Height() : Screen::height;
}

float Camera::Aspect() const {
    return static_cast<float>(PixelWidth()) / static_cast<float>(std::max(1, PixelHeight()));
}

// The values fill Lens by position, so their order must match its declaration; two swapped floats
// would still compile. A field that shapes the matrices but is left out here would not trigger a
// rebuild when it changes.
Camera::Lens Camera::CurrentLens() const {
    const Transform& t = GetTransform();
    return {t.Position(),     t.Rotation(),    fieldOfView,  nearClipPlane, farClipPlane,
            orthographicSize, narrowestAspect, orthographic, PixelWidth(),  PixelHeight()};
}

Mat4 Camera::BuildProjection(const Lens& lens) {
    // A near plane at 0 or a far plane equal to it would make the projection divide by zero, so
    // near is raised to at least 0.0001 and far to at least 0.001 beyond near.
    float n = std::max(lens.nearClipPlane, 1e-4f);
    float f = std::max(lens.farClipPlane, n + 1e-3f);
    const float aspect = static_cast<float>(lens.width) / static_cast<float>(std::max(1, lens.height));
    if (lens.orthographic) {
        float h = lens.orthographicSize, w = lens.orthographicSize * aspect;
        return glm::orthoLH_NO(-w, w, -h, h, n, f);
    }
    const float fov = EffectiveFieldOfView(lens.fieldOfView, lens.narrowestAspect, aspect);
    return glm::perspectiveLH_NO(glm::radians(fov), aspect, n, f);
}

float Camera::EffectiveFieldOfView(float fieldOfView, float narrowestAspect, float aspect) {
    float fov = std::clamp(fieldOfView, 0.01f, 179.0f);
    // Example: 60 degrees made for 9:16 (0.5625) on a target of aspect 0.45 gives tan(30) * 0.5625
    // / 0.45 = 0.722, a vertical field of about 71.6 degrees.
    if (narrowestAspect > 0 && aspect > 0 && aspect < narrowestAspect) {
        // Same horizontal half-angle as at narrowestAspect: tan(h) = tan(v/2) * aspect.
        const float halfTan = std::tan(glm::radians(fov) * 0.5f) * narrowestAspect / aspect;
        fov = std::clamp(glm::degrees(2.0f * std::atan(halfTan)), 0.01f, 179.0f);
    }
    return fov;
}

const Camera::Matrices& Camera::Current() const {
    const Lens lens = CurrentLens();
    // _built forces the first build, when _lens holds only its defaults and there is nothing valid
    // to compare with.
    if (_built && lens == _lens) return _matrices;
    _lens = lens;
    _built = true;
    // Only position and rotation go in, so the object's scale does not stretch the view.
    Mat4 camToWorld = glm::translate(Mat4(1.0f), lens.position) * glm::mat4_cast(lens.rotation);
    _matrices.view = glm::inverse(camToWorld);
    _matrices.projection = BuildProjection(lens);
    // The inverse belongs to the old matrices. It is worked out again only when a ray asks for it,
    // so cameras that only project points never pay for it.
    _matrices.hasInverse = false;
    return _matrices;
}

Mat4 Camera::WorldToCameraMatrix() const {
    return Current().view;
}

Mat4 Camera::ProjectionMatrix() const {
    return Current().projection;
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    const Matrices& m = Current();
    Vec4 view = m.view * Vec4(world, 1.0f);
    Vec4 clip = m.projection * view;
    // w is the view depth for a perspective camera; dividing by a negative w mirrors points behind the
    // camera, and z tells them apart.
    float w = std::abs(clip.w) < 1e-12f ? 1e-12f : clip.w;
    Vec3 ndc = Vec3(clip) / w;
    // Maps -1..1 to 0..1. z is the view depth rather than the clip depth, which is the distance
    // ScreenToWorldPoint expects back.
    return {(ndc.x + 1.0f) * 0.5f, (ndc.y + 1.0f) * 0.5f, view.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    Vec3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(PixelWidth()), v.y * static_cast<float>(PixelHeight()), v.z};
}

Ray Camera::ViewportPointToRay(const Vec3& viewport) const {
    const Matrices& m = Current();
    // m refers to _matrices itself, so the inverse stored here is the one read through m below.
    if (!m.hasInverse) {
        _matrices.inverseViewProjection = glm::inverse(m.projection * m.view);
        _matrices.hasInverse = true;
    }
    const Mat4& invViewProj = m.inverseViewProjection;
    Vec2 ndc{viewport.x * 2.0f - 1.0f, viewport.y * 2.0f - 1.0f};
    // The projection's depth runs from -1 at the near plane to 1 at the far plane, so these two
    // points span the view; each needs its own divide by w after the inverse.
    Vec4 nearP = invViewProj * Vec4(ndc, -1.0f, 1.0f);
    Vec4 farP = invViewProj * Vec4(ndc, 1.0f, 1.0f);
    Vec3 a = Vec3(nearP) / nearP.w;
    Vec3 b = Vec3(farP) / farP.w;
    return Ray(a, b - a);
}

Ray Camera::ScreenPointToRay(const Vec3& screen) const {
    return ViewportPointToRay({screen.x / static_cast<float>(std::max(1, PixelWidth())),
                               screen.y / static_cast<float>(std::max(1, PixelHeight())), 0});
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    Ray r = ScreenPointToRay(screen);
    // The ray leaves the near plane; walk to the plane at view depth z.
    Vec3 fwd = GetTransform().Forward();
    Vec3 camPos = GetTransform().Position();
    float along = glm::dot(r.direction, fwd);
    // A ray running parallel to the plane never meets it, so the point on the near plane is
    // returned instead of dividing by almost zero.
    if (std::abs(along) < 1e-8f) return r.origin;
    // along is the depth gained per unit of t. With the origin 0.3 in front of the camera, along 1
    // and z = 10, t is 9.7.
    float t = (screen.z - glm::dot(r.origin - camPos, fwd)) / along;
    return r.GetPoint(t);
}

void Camera::Render() {
    RenderSystem::Get().RenderCameraNow(*this);
}

void Camera::OnEnable() {
    RenderSystem::Get().Register(*this);
}

void Camera::OnDisable() {
    // Find may return null, and then there is nothing to leave.
    if (RenderSystem* rs = RenderSystem::Find()) rs->Unregister(*this);
}

} // namespace engine
