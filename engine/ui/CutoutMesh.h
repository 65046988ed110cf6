#pragma once
// Cuts holes out of a screen rectangle for drawing it with axis-aligned quads: the rectangle is split into
// horizontal bands wherever a hole starts, ends or its rounded outline turns (one band per pixel row
// there), and each band into dark runs between the holes. The pixels an outline runs through within a band
// become quads of their own, as dark as the part of them outside the holes, so round holes have smooth
// edges.

#include <vector>

#include "engine/core/Rect.h"
#include "engine/ui/CutoutHole.h"

namespace engine::ui {

class CutoutMesh {
public:
    struct Piece {
        Rect rect;
        /// Fraction of the rectangle that is outside every hole (drawn as the alpha).
        float coverage = 1.0f;
    };

    /// Appends the part of `area` outside every hole.
    static void Build(const Rect& area, const std::vector<HoleArea>& holes, std::vector<Piece>& out);
};

} // namespace engine::ui
