/*
 * Turns a list of points into a triangle strip that faces the given camera, rebuilt on each
 * Submit. Points are brought to world space, each is widened into two vertices across the view
 * direction, and the result goes to the queue with the material's texture and blend.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Texture.h"

namespace engine {

void LineRenderer::SetPosition(int i, const Vec3& p) {
    if (i >= 0 && i < PositionCount()) _positions[static_cast<std::size_t>(i)] = p;
}

Vec3 LineRenderer::GetPosition(int i) const {
    return i >= 0 && i < PositionCount() ? _positions[static_cast<std::size_t>(i)] : Vec3(0);
}

void LineRenderer::Submit(RenderQueue& queue, const Camera& camera) {
    if (_positions.size() < 2) return;
    std::vector<Vec3> pts;
    pts.reserve(_positions.size() + 1);
    const Transform& t = GetTransform();
    for (const Vec3& p : _positions)
        pts.push_back(useWorldSpace ? p : t.TransformPoint(p));
    // Repeating the first point closes the strip, so width and colour reach their end values back
    // at the start.
    if (loop) pts.push_back(pts.front());

    const Material& mat = MaterialFor(0);
    const Color tint = mat.GetColor();
    const Vec3 camPos = camera.GetTransform().Position();
    _verts.clear();
    _idx.clear();
    const std::size_t n = pts.size();
    for (std::size_t i = 0; i < n; ++i) {
        Vec3 tangent = i + 1 < n ? pts[i + 1] - pts[i] : pts[i] - pts[i - 1];
        // Inner points take the direction between both neighbours, so adjoining segments share one
        // edge.
        if (i > 0 && i + 1 < n) tangent = pts[i + 1] - pts[i - 1];
        Vec3 toCam = camPos - pts[i];
        Vec3 side = glm::cross(tangent, toCam);
        float len = glm::length(side);
        // The cross product vanishes when the line runs straight at the camera or points coincide;
        // up replaces a division by zero.
        side = len > 1e-8f ? side / len : Vec3(0, 1, 0);
        float u = static_cast<float>(i) / static_cast<float>(n - 1);
        float half = math::Lerp(startWidth, endWidth, u) * 0.5f;
        Color c = Color::Lerp(startColor, endColor, u);
        Vec4 col{c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
        _verts.push_back({pts[i] - side * half, {u, 0}, col});
        _verts.push_back({pts[i] + side * half, {u, 1}, col});
        if (i + 1 < n) {
            auto b = static_cast<std::uint32_t>(i * 2);
            // Point i owns vertices 2i and 2i + 1, so i = 1 gives triangles 2, 3, 4 and 3, 5, 4.
            _idx.insert(_idx.end(), {b, b + 1, b + 2, b + 1, b + 3, b + 2});
        }
    }
    RenderHandle tex = 0;
    if (auto mt = mat.MainTexture()) tex = mt->Handle(queue.Server());
    // Opaque is the material's default mode, and would ignore the alpha of the line's colours.
    BlendMode blend = mat.renderMode == Material::RenderMode::Opaque ? BlendMode::Alpha : mat.Blend();
    Vec3 centre(0);
    for (const Vec3& p : pts)
        centre += p;
    queue.AddDynamic(_verts, _idx, tex, blend, centre / static_cast<float>(n));
}

} // namespace engine
