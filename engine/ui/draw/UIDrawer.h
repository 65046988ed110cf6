#pragma once
// Draws the interface through the render system's 2D path: after every camera, the frame's draw list in
// screen pixels, back to front. Images become quads of the sprite atlas (sliced ones in nine parts), raw
// images quads of their texture, labels glyph quads of the game font with their rich-text colours and
// inline sprites. Headless the null backend receives the same calls and draws nothing.

#include <memory>
#include <vector>

#include "engine/ui/UIDrawCommand.h"

namespace engine {
class RenderServer;
class Font;
} // namespace engine

namespace engine::ui {

class UIDrawer {
public:
    /// Adds the interface overlay to the current runtime's render system (once; later calls do nothing).
    static void Install();
    /// Draws a list inside an open 2D pass.
    void Draw(RenderServer& server, const std::vector<UIDrawCommand>& commands);

private:
    void DrawQuad(RenderServer& server, const UIDrawCommand& c);
    void DrawText(RenderServer& server, const UIDrawCommand& c);

    std::shared_ptr<Font> _font;
    bool _fontTried = false;
};

} // namespace engine::ui
