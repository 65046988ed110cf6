#pragma once
// The developer's frame stats panel (draw calls, triangles, frame time, frames per second) in the top-left
// corner of the screen, shown and hidden with F3.

#include "engine/render/FrameStats.h"
#include "engine/render/RenderServer.h"

namespace engine {

class FrameStatsOverlay {
public:
    /// SDL's key code of F3 (input keys are SDL key codes).
    static constexpr int kToggleKey = 0x4000003C;

    bool visible = false;

    /// Toggles on F3 pressed this frame.
    void HandleInput();
    /// Draws inside an open 2D pass when visible.
    void Draw(RenderServer& server, int width, int height, const FrameStats& stats) const;
};

} // namespace engine
