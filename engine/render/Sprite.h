#pragma once
// A region of a texture drawn as a picture: sprite renderers in the world and interface images. `border`
// (left, bottom, right, top, in pixels) marks the edges that stay unscaled when the sprite is drawn sliced.

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Rect.h"

namespace engine {

class Texture;

struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    /// Texture coordinates of the region, lower-left origin.
    Rect uv{0, 0, 1, 1};
    /// Size of the region in pixels.
    Vec2 size{0, 0};
    /// Left, bottom, right, top slice borders in pixels.
    Vec4 border{0, 0, 0, 0};
    /// The point the sprite is placed by, as a fraction of its size from the lower-left.
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
};

} // namespace engine
