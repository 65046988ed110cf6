#pragma once
// Turns SDL's window events into engine input: the left mouse button and the mouse position as the single
// touch, keys as SDL key codes. SDL gives window points from the top-left; the engine wants drawable pixels
// from the lower-left, y up, so the conversion happens here and nowhere else.

#include <optional>

#include <SDL2/SDL_events.h>

#include "engine/platform/Input.h"

namespace engine {

class SdlInput {
public:
    /// Window size in points and drawable size in pixels (they differ on high-DPI screens).
    SdlInput(Vec2 windowSize, Vec2 drawableSize) { Resize(windowSize, drawableSize); }
    void Resize(Vec2 windowSize, Vec2 drawableSize);

    /// The pointer event for a mouse event, or none for other events and other buttons.
    std::optional<PointerEvent> ToPointer(const SDL_Event& e) const;
    /// A window point (top-left origin) as a screen pixel (lower-left origin).
    Vec2 ToScreen(int x, int y) const;

    /// Queues what the event means for gameplay (pointer or key); true when it was input.
    bool Feed(const SDL_Event& e) const;

private:
    Vec2 _scale{1, 1};
    float _drawableHeight = 1;
};

} // namespace engine
