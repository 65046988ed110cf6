/*
 * Rasterises signed distance functions into a rectangle of an RGBA8 buffer that the caller owns.
 * Fill and RadialGradient visit each pixel of the region, turn the distance at the pixel's centre
 * into coverage and pass it to Blend, which composites over what is already there, so the order of
 * calls is the stacking order. The static shape functions keep no state and can be combined inside
 * the function given to Fill.
 */
#include "engine/render/SpritePainter.h"

#include <algorithm>
#include <cmath>

namespace engine {

SpritePainter::SpritePainter(std::uint8_t* rgba, int stride, int x, int y, int w, int h)
    : _rgba(rgba), _stride(stride), _x(x), _y(y), _w(w), _h(h) {}

void SpritePainter::Blend(int px, int py, const Color& c, float coverage) {
    float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
    if (a <= 0) return;
    // Region rows are y-up; the buffer's are top-down.
    std::size_t idx = (static_cast<std::size_t>(_y + (_h - 1 - py)) * static_cast<std::size_t>(_stride) +
                       static_cast<std::size_t>(_x + px)) *
                      4;
    std::uint8_t* d = _rgba + idx;
    float da = d[3] / 255.0f;
    // Source-over on straight alpha, hence the division by the resulting alpha: half-covered white
    // over an empty pixel stays white with alpha 128 instead of turning grey.
    float oa = a + da * (1 - a);
    auto mix = [&](float src, std::uint8_t dst) {
        float v = oa > 0 ? (src * a + dst / 255.0f * da * (1 - a)) / oa : 0;
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    d[0] = mix(c.r, d[0]);
    d[1] = mix(c.g, d[1]);
    d[2] = mix(c.b, d[2]);
    d[3] = static_cast<std::uint8_t>(std::lround(std::clamp(oa, 0.0f, 1.0f) * 255));
}

void SpritePainter::Fill(const Sdf& shape, const Color& color) {
    for (int py = 0; py < _h; ++py)
        for (int px = 0; px < _w; ++px) {
            float d = shape({static_cast<float>(px) + 0.5f, static_cast<float>(py) + 0.5f});
            // The edge ramp is one pixel wide and centred on the outline: d = -0.5 gives 1, d = 0
            // gives 0.5, d = 0.5 gives 0.
            float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (coverage > 0) Blend(px, py, color, coverage);
        }
}

void SpritePainter::FillOutlined(const Sdf& shape, const Color& color, const Color& outline,
                                 float thickness) {
    // Subtracting from a distance grows the shape. This goes first, so that an opaque second fill
    // leaves just the rim visible.
    Fill([&](Vec2 p) { return shape(p) - thickness; }, outline);
    Fill(shape, color);
}

void SpritePainter::RadialGradient(Vec2 centre, float radius, const Color& color) {
    for (int py = 0; py < _h; ++py)
        for (int px = 0; px < _w; ++px) {
            float d =
                glm::length(Vec2(static_cast<float>(px) + 0.5f, static_cast<float>(py) + 0.5f) - centre) /
                radius;
            float t = std::clamp(1.0f - d, 0.0f, 1.0f);
            if (t > 0) Blend(px, py, color, t * t * (3 - 2 * t));
        }
}

float SpritePainter::Circle(Vec2 p, Vec2 centre, float radius) {
    return glm::length(p - centre) - radius;
}

float SpritePainter::RoundedBox(Vec2 p, Vec2 centre, Vec2 halfSize, float radius) {
    // q is measured from the corner circle's centre: outside, the length of its positive part
    // counts; deep inside, its larger component.
    Vec2 q = glm::abs(p - centre) - halfSize + Vec2(radius);
    return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float SpritePainter::Segment(Vec2 p, Vec2 a, Vec2 b, float radius) {
    Vec2 pa = p - a, ba = b - a;
    float h = std::clamp(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-8f), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - radius;
}

float SpritePainter::Triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // Distance to the three edges, signed by which side of all of them the point lies.
    auto edge = [&](Vec2 e0, Vec2 e1) {
        Vec2 e = e1 - e0, w = p - e0;
        Vec2 proj = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        return glm::dot(proj, proj);
    };
    float d = std::sqrt(std::min({edge(a, b), edge(b, c), edge(c, a)}));
    auto cross = [](Vec2 u, Vec2 v) { return u.x * v.y - u.y * v.x; };
    float s0 = cross(b - a, p - a), s1 = cross(c - b, p - b), s2 = cross(a - c, p - c);
    // Both windings are accepted, as the three cross products share a sign inside either way.
    bool inside = (s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0);
    return inside ? -d : d;
}

} // namespace engine
