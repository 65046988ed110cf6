/*
 * Turns a sprite into one alpha-blended quad of world-space vertices and queues it; without a
 * sprite or a texture it queues nothing.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Texture.h"

namespace engine {

void SpriteRenderer::Submit(RenderQueue& queue, const Camera&) {
    if (!sprite || !sprite->texture) return;
    const Sprite& s = *sprite;
    const float ppu = s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 100.0f;
    const Vec2 size = s.size / ppu;
    // The pivot is a fraction of the size: 0.5 on a sprite 2 units wide spans -1 to 1.
    const Vec2 lo = -s.pivot * size, hi = lo + size;
    const Mat4 m = GetTransform().LocalToWorldMatrix();
    Color tint = MaterialFor(0).GetColor();
    Vec4 c{color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
    float u0 = s.uv.x, u1 = s.uv.x + s.uv.width, v0 = s.uv.y, v1 = s.uv.y + s.uv.height;
    // Swapping texture coordinates mirrors the picture while the corners, and so the pivot, stay
    // put.
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    auto at = [&](float x, float y) { return Vec3(m * Vec4(x, y, 0, 1)); };
    DynamicVertex v[4] = {{at(lo.x, lo.y), {u0, v0}, c},
                          {at(hi.x, lo.y), {u1, v0}, c},
                          {at(hi.x, hi.y), {u1, v1}, c},
                          {at(lo.x, hi.y), {u0, v1}, c}};
    const std::uint32_t idx[6] = {0, 1, 2, 0, 2, 3};
    queue.AddDynamic(v, idx, s.texture->Handle(queue.Server()), BlendMode::Alpha, Vec3(m[3]));
}

} // namespace engine
