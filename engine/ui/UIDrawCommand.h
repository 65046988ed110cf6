#pragma once
// One thing the interface asks to be drawn, in screen pixels, back to front: a quad (plain colour or a
// named sprite of the procedural atlas), a texture (a raw image, a render texture) or a label.

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Rect.h"

namespace engine {
class Texture;
}

namespace engine::ui {

class Text;

struct UIDrawCommand {
    enum class Kind { Quad, Texture, Text };
    Kind kind = Kind::Quad;
    Rect rect;
    /// Part of the sprite or texture shown (a filled image shows part of its sprite).
    Rect uv{0, 0, 1, 1};
    /// Final colour: the graphic's colour with the inherited group alpha applied.
    Color color;
    float grayscale = 0.0f;
    /// Alpha of the canvas groups above, already in `color`; text runs apply it to their own colours.
    float groupAlpha = 1.0f;
    /// Sprite name in the atlas; empty draws a plain quad.
    std::string sprite;
    /// Keep the sprite's borders unscaled (a sliced image).
    bool sliced = false;
    /// Texture of a raw image; valid while the draw list is used within the frame.
    Texture* texture = nullptr;
    /// The label, for text commands; valid while the draw list is used within the frame.
    const Text* text = nullptr;
    /// Canvas scale, so labels are rasterised at their on-screen size.
    float scale = 1.0f;
};

} // namespace engine::ui
