#pragma once
// One hole of a cut-out overlay: a rectangle (corners optionally rounded) or a circle, fixed in screen
// pixels or following an interface element's screen rectangle (a button, or a marker a world-anchored view
// keeps over a ball). A hole that follows an element is closed while the element is gone or inactive.

#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"

namespace engine::ui {

class RectTransform;

/// Where a hole is this frame, in screen pixels: its bounds and the radius of its corners (half the side
/// for a circle).
struct HoleArea {
    Rect bounds;
    float cornerRadius = 0.0f;

    bool Contains(Vec2 p) const;
    /// The part of the row at height y that lies in the hole, as [left, right); none outside its rows.
    std::optional<Vec2> Span(float y) const;
    bool operator==(const HoleArea&) const = default;
};

class CutoutHole {
public:
    enum class Shape { Rectangle, Circle };

    Shape shape = Shape::Rectangle;
    /// The hole in screen pixels, when it follows no element.
    Rect rect;
    /// Added on every side (to a circle's radius), in screen pixels.
    float padding = 0.0f;
    /// Of a rectangle's corners, in screen pixels.
    float cornerRadius = 0.0f;

    static CutoutHole Rectangle(Rect screenRect, float cornerRadius = 0.0f);
    static CutoutHole Circle(Vec2 centre, float radius);
    /// A hole over an element; a circle is centred on it with a radius of half its longer side.
    static CutoutHole Around(RectTransform& element, Shape shape = Shape::Rectangle, float padding = 0.0f,
                             float cornerRadius = 0.0f);

    /// Covers this element's screen rectangle from now on (none: back to `rect`).
    void Follow(RectTransform* element);
    /// The element followed, or null (also once it is destroyed).
    RectTransform* Target() const { return _target.Get(); }
    bool FollowsElement() const { return _follows; }

    /// Where the hole is now; none while its element is gone or inactive, or when it has no area.
    std::optional<HoleArea> Resolve() const;

private:
    Ref<RectTransform> _target;
    // Tells a hole whose element was destroyed (closed) from one that never followed any.
    bool _follows = false;
};

} // namespace engine::ui
