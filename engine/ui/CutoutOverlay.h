#pragma once
// A darkened layer over the screen with holes in it, for the tutorial: it draws its rectangle in its colour
// except inside the holes, swallows touches outside the holes, and lets touches inside them through to
// whatever lies below (it is its own raycast filter). Holes are fixed in screen pixels or follow interface
// elements, so a hole over a moving button or over a ball's world-anchored marker moves with it, in the
// picture and for touches alike.

#include <vector>

#include "engine/ui/CutoutHole.h"
#include "engine/ui/CutoutMesh.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace engine::ui {

class CutoutOverlay final : public Graphic, public IRaycastFilter {
public:
    CutoutOverlay();

    std::vector<CutoutHole> holes;

    /// Every open hole where it is now, in screen pixels.
    std::vector<HoleArea> HoleAreas() const;
    /// False inside an open hole: the touch passes through.
    bool IsRaycastLocationValid(Vec2 screenPoint) const override;
    void Populate(std::vector<UIDrawCommand>& out, const DrawState& state) const override;

private:
    // Holes mostly stand still for many frames: the pieces are cut again only when the rectangle or a hole
    // moved.
    mutable Rect _cutArea;
    mutable std::vector<HoleArea> _cutHoles;
    mutable std::vector<CutoutMesh::Piece> _pieces;
};

} // namespace engine::ui
