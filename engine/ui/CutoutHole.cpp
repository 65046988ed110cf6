/*
 * Turns a hole's description into the screen area it covers now and answers which pixels lie
 * inside. Resolve picks the fixed or the followed rectangle, adds the padding and yields a
 * HoleArea, or none when closed. Contains relies on Span, which narrows a row by CornerInset, so a
 * circle is just a square whose corner radius is half its side.
 */
#include "engine/ui/CutoutHole.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

// How far the outline of a rounded corner lies inside the straight side at `depth` pixels from the top or
// bottom edge into a corner of radius r.
float CornerInset(float depth, float r) {
    if (r <= 0.0f || depth >= r) return 0.0f;
    const float dy = r - std::max(depth, 0.0f);
    // Circle equation: with r = 10 and depth 4, dy is 6, the half chord is 8 and the inset 2.
    return r - std::sqrt(std::max(0.0f, r * r - dy * dy));
}

} // namespace

bool HoleArea::Contains(Vec2 p) const {
    const std::optional<Vec2> span = Span(p.y);
    return span && p.x >= span->x && p.x < span->y;
}

std::optional<Vec2> HoleArea::Span(float y) const {
    if (y < bounds.y || y >= bounds.y + bounds.height) return std::nullopt;
    // Distance to the nearer horizontal edge, so one formula serves the top and bottom corners.
    const float depth = std::min(y - bounds.y, bounds.y + bounds.height - y);
    const float inset = CornerInset(depth, cornerRadius);
    const float left = bounds.x + inset, right = bounds.x + bounds.width - inset;
    if (right <= left) return std::nullopt;
    return Vec2(left, right);
}

CutoutHole CutoutHole::Rectangle(Rect screenRect, float cornerRadius) {
    CutoutHole h;
    h.rect = screenRect;
    h.cornerRadius = cornerRadius;
    return h;
}

CutoutHole CutoutHole::Circle(Vec2 centre, float radius) {
    CutoutHole h;
    h.shape = Shape::Circle;
    h.rect = {centre.x - radius, centre.y - radius, 2 * radius, 2 * radius};
    return h;
}

CutoutHole CutoutHole::Around(RectTransform& element, Shape shape, float padding, float cornerRadius) {
    CutoutHole h;
    h.shape = shape;
    h.Follow(&element);
    h.padding = padding;
    h.cornerRadius = cornerRadius;
    return h;
}

void CutoutHole::Follow(RectTransform* element) {
    _target = element;
    _follows = element != nullptr;
}

std::optional<HoleArea> CutoutHole::Resolve() const {
    Rect r = rect;
    if (_follows) {
        // Closed rather than left where the element was: a touch there would reach something else.
        const RectTransform* t = _target.Get();
        if (!t || !t->GetObject().ActiveInHierarchy()) return std::nullopt;
        r = t->WorldRect();
    }
    HoleArea a;
    if (shape == Shape::Circle) {
        // The longer side decides: a 100x60 element with padding 5 gets radius 55.
        const float radius = 0.5f * std::max(r.width, r.height) + padding;
        const Vec2 c = r.Center();
        a.bounds = {c.x - radius, c.y - radius, 2 * radius, 2 * radius};
        a.cornerRadius = radius;
    } else {
        a.bounds = {r.x - padding, r.y - padding, r.width + 2 * padding, r.height + 2 * padding};
        // Limited to half the shorter side, so opposite corners cannot overlap: bounds of 40x20
        // allow at most 10.
        a.cornerRadius = std::clamp(cornerRadius, 0.0f, 0.5f * std::min(a.bounds.width, a.bounds.height));
    }
    const bool finite = std::isfinite(a.bounds.x) && std::isfinite(a.bounds.y) &&
                        std::isfinite(a.bounds.width) && std::isfinite(a.bounds.height) &&
                        std::isfinite(a.cornerRadius);
    // The size comparisons are false for NaN, so without the finite test such an area would pass
    // as a hole.
    if (!finite || a.bounds.width <= 0 || a.bounds.height <= 0) return std::nullopt;
    return a;
}

} // namespace engine::ui
