#pragma once
// Paints anti-aliased shapes into a region of an RGBA buffer from signed distance functions, so the
// game's pictures (buttons, coin, bucket, hand, lock, arrows) are drawn by code at start-up.
// Coordinates are pixels of the region from its lower-left corner, y up; a distance is negative inside.

#include <cstdint>
#include <functional>

#include "engine/core/Math.h"

namespace engine {

class SpritePainter {
public:
    using Sdf = std::function<float(Vec2)>;

    /// The region (x, y from the buffer's top-left, w x h) of a buffer `stride` pixels wide.
    SpritePainter(std::uint8_t* rgba, int stride, int x, int y, int w, int h);

    int Width() const { return _w; }
    int Height() const { return _h; }

    /// Composites `color` over the region where the shape covers it.
    void Fill(const Sdf& shape, const Color& color);
    /// Fills with `outline` grown by `thickness`, then the shape itself with `color`.
    void FillOutlined(const Sdf& shape, const Color& color, const Color& outline, float thickness);
    /// Alpha falling from 1 at the centre to 0 at the edge (soft particles).
    void RadialGradient(Vec2 centre, float radius, const Color& color);

    static float Circle(Vec2 p, Vec2 centre, float radius);
    static float RoundedBox(Vec2 p, Vec2 centre, Vec2 halfSize, float radius);
    /// A capsule around the segment a-b.
    static float Segment(Vec2 p, Vec2 a, Vec2 b, float radius);
    static float Triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c);
    static float Union(float a, float b) { return a < b ? a : b; }
    static float Subtract(float a, float b) { return a > -b ? a : -b; }
    static float Intersect(float a, float b) { return a > b ? a : b; }

private:
    void Blend(int px, int py, const Color& c, float coverage);

    std::uint8_t* _rgba;
    int _stride, _x, _y, _w, _h;
};

} // namespace engine
