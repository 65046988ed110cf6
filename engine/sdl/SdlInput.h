#pragma once
// Turns SDL's window events into engine input: the left mouse button and the mouse position as the single
// touch, each finger of a touch screen (a phone's browser page) as a pointer of its own, keys as SDL key
// codes. A finger's pointer id is the lowest one free when it touches, so a lone finger is pointer 0 as
// the mouse is; the mouse events SDL makes up from touches are dropped, the fingers' own carry them. SDL
// gives window points from the top-left; the engine wants drawable pixels from the lower-left, y up, so the
// conversion happens here and nowhere else.

#include <optional>
#include <vector>

#include <SDL2/SDL_events.h>

#include "engine/platform/Input.h"

namespace engine {

class SdlInput {
public:
    /// Window size in points and drawable size in pixels (they differ on high-DPI screens).
    SdlInput(Vec2 windowSize, Vec2 drawableSize) { Resize(windowSize, drawableSize); }
    void Resize(Vec2 windowSize, Vec2 drawableSize);

    /// The pointer event for a mouse or finger event, or none for other events, other buttons, mouse events
    /// made up from touches and fingers it never saw touch.
    std::optional<PointerEvent> ToPointer(const SDL_Event& e);
    /// A window point (top-left origin) as a screen pixel (lower-left origin).
    Vec2 ToScreen(int x, int y) const;

    /// Queues what the event means for gameplay (pointer or key); true when it was input.
    bool Feed(const SDL_Event& e);

private:
    std::optional<PointerEvent> FingerToPointer(const SDL_TouchFingerEvent& f, Uint32 type);

    Vec2 _scale{1, 1};
    Vec2 _drawable{1, 1};
    float _drawableHeight = 1;
    /// The fingers down, by pointer id (a lifted finger's slot is free again).
    std::vector<std::optional<SDL_FingerID>> _fingers;
};

} // namespace engine
