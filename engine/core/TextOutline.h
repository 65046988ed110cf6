#pragma once
// A dark rim that keeps text readable over any background (a pale track, a yellow ball): the glyphs are
// drawn once more before the text itself, shifted by the width in eight directions, in the rim's colour.
// A width of 0 or a transparent colour draws none.

#include <array>

#include "engine/core/Math.h"

namespace engine {

struct TextOutline {
    Color color{0, 0, 0, 0};
    /// In the text's own units: pixels for interface text, a share of the line height for world text.
    float width = 0;

    bool Visible() const { return width > 0 && color.a > 0; }
    /// The eight unit shifts, around the circle.
    static const std::array<Vec2, 8>& Directions();

    /// From a scene or config asset, strictly, under the field names above (any reader with Field, so
    /// this plain value needs no asset layer).
    template <class Reader>
    void Read(Reader& reader) {
        reader.Field("color", color);
        reader.Field("width", width);
    }
};

} // namespace engine
