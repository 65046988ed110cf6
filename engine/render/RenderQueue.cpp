/*
 * Collects one camera's draws and sends them to the render server in a suitable order. AddMesh and
 * AddDynamic record items in an opaque or a blended list, with dynamic geometry copied into two
 * shared arrays; Flush sorts both lists, issues them and empties the queue. Visible is a separate
 * test that callers make before adding, since the add methods do not cull.
 */
#include "engine/render/RenderQueue.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace engine {

RenderQueue::RenderQueue(RenderServer& server, Vec3 cameraPosition, Vec3 cameraForward,
                         const Mat4& viewProjection, bool cull)
    : _server(server), _cameraPosition(cameraPosition), _cameraForward(cameraForward), _cull(cull) {
    // The six clip planes straight from the combined matrix (rows of its transpose): left, right, bottom,
    // top, near, far; each normalised so distances are in world units.
    const Mat4 t = glm::transpose(viewProjection);
    const Vec4 rows[4] = {t[0], t[1], t[2], t[3]};
    // A point is inside when -w <= x <= w in clip space, and likewise for y and z, so w + x >= 0
    // is the left plane and w - x >= 0 the right. Positive distances are inside.
    const Vec4 planes[6] = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                            rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    for (int i = 0; i < 6; ++i) {
        float len = glm::length(Vec3(planes[i]));
        _planes[i] = len > 0 ? planes[i] / len : planes[i];
    }
}

// Rejects a sphere only when it lies wholly behind one plane. One near a frustum corner may pass
// although it is out of view, which costs a draw but hides nothing.
bool RenderQueue::Visible(const Vec3& centre, float radius) const {
    if (!_cull) return true;
    for (const Vec4& p : _planes)
        if (glm::dot(Vec3(p), centre) + p.w < -radius) return false;
    return true;
}

void RenderQueue::AddMesh(const Mesh& mesh, const SubMesh& sub, const Mat4& model, const Material& material) {
    Item item;
    item.mesh.mesh = mesh.Handle(_server);
    // A zero handle means there is nothing to draw.
    if (!item.mesh.mesh) return;
    item.mesh.indexStart = sub.indexStart;
    item.mesh.indexCount = sub.indexCount;
    item.mesh.model = model;
    item.mesh.color = material.GetColor();
    if (auto tex = material.MainTexture()) item.mesh.texture = tex->Handle(_server);
    Vec2 s = material.MainTextureScale(), o = material.MainTextureOffset();
    item.mesh.textureST = {s.x, s.y, o.x, o.y};
    item.mesh.lit = material.lit;
    item.mesh.specular = material.Specular();
    item.mesh.shininess = material.Shininess();
    item.mesh.blend = material.Blend();
    item.blend = item.mesh.blend;
    if (item.blend == BlendMode::Opaque) {
        _opaque.push_back(item);
    } else {
        // Depth is measured along the view direction to the model's origin, not to its nearest
        // point. Opaque items skip it, as their sort does not use it.
        item.depth = glm::dot(Vec3(model[3]) - _cameraPosition, _cameraForward);
        _blended.push_back(item);
    }
}

void RenderQueue::AddDynamic(std::span<const DynamicVertex> vertices, std::span<const std::uint32_t> indices,
                             RenderHandle texture, BlendMode blend, Vec3 sortPoint) {
    if (vertices.empty() || indices.empty()) return;
    Item item;
    item.dynamic = true;
    // Stores offsets rather than pointers, because the shared arrays may move as they grow.
    item.vertexStart = static_cast<std::uint32_t>(_vertices.size());
    item.vertexCount = static_cast<std::uint32_t>(vertices.size());
    item.indexStart = static_cast<std::uint32_t>(_indices.size());
    item.indexCount = static_cast<std::uint32_t>(indices.size());
    item.texture = texture;
    item.blend = blend;
    item.depth = glm::dot(sortPoint - _cameraPosition, _cameraForward);
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    _indices.insert(_indices.end(), indices.begin(), indices.end());
    (blend == BlendMode::Opaque ? _opaque : _blended).push_back(item);
}

void RenderQueue::Issue(const Item& item) {
    if (!item.dynamic) {
        _server.DrawMesh(item.mesh);
        return;
    }
    // The vertex span starts at the item's own first vertex, so its indices need no rebasing:
    // index 0 of a batch stored at 4 still means its first vertex.
    _server.DrawDynamic(std::span(_vertices).subspan(item.vertexStart, item.vertexCount),
                        std::span(_indices).subspan(item.indexStart, item.indexCount), item.texture,
                        item.blend);
}

void RenderQueue::Flush() {
    // Stable, so equal keys keep submission order and frames do not flicker.
    std::stable_sort(_opaque.begin(), _opaque.end(), [](const Item& a, const Item& b) {
        // Meshes go before dynamic items, which compare equal to each other here and so stay in
        // submission order.
        if (a.dynamic != b.dynamic) return !a.dynamic;
        if (a.mesh.texture != b.mesh.texture) return a.mesh.texture < b.mesh.texture;
        return a.mesh.mesh < b.mesh.mesh;
    });
    for (const Item& item : _opaque)
        Issue(item);
    std::stable_sort(_blended.begin(), _blended.end(),
                     [](const Item& a, const Item& b) { return a.depth > b.depth; });
    for (const Item& item : _blended)
        Issue(item);
    // Cleared only after the last draw, since Issue passes views into these arrays. The culled
    // count is kept.
    _opaque.clear();
    _blended.clear();
    _vertices.clear();
    _indices.clear();
}

} // namespace engine
