#pragma once
// Layout helper for interface rectangles: turn a rectangle's fixed placement into anchors, so it keeps its
// place and size now but stretches with its parent from then on.

namespace engine::ui {
class RectTransform;
}

namespace Gearbox::UserInterfaceManager {

class RectangleExtension {
public:
    /// Anchors at the rectangle's corners (fractions of the parent, rounded to 4 decimals, halves to
    /// even), offsets zero. A rectangle without a parent rectangle, or a parent of zero size, is left as
    /// it is.
    static void SetAnchorsToCorners(engine::ui::RectTransform& r);
};

} // namespace Gearbox::UserInterfaceManager
