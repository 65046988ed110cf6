/*
 * Converts SDL mouse and keyboard events and passes them to Input. Feed tries ToPointer first and
 * looks at keys only when that gives nothing. ToPointer places the event with ToScreen, which
 * relies on the scale and height last set by Resize.
 */
#include "engine/platform/sdl/SdlInput.h"

namespace engine {

void SdlInput::Resize(Vec2 windowSize, Vec2 drawableSize) {
    // A window side of zero gets scale 1 instead of a division by zero.
    _scale = {windowSize.x > 0 ? drawableSize.x / windowSize.x : 1.0f,
              windowSize.y > 0 ? drawableSize.y / windowSize.y : 1.0f};
    _drawableHeight = drawableSize.y;
}

// With a 540 x 960 window drawn at 1080 x 1920 the scale is 2, so point (0, 0) becomes (1, 1919).
Vec2 SdlInput::ToScreen(int x, int y) const {
    // Pixel centres: the top row of points maps to the top row of pixels.
    return {(static_cast<float>(x) + 0.5f) * _scale.x,
            _drawableHeight - (static_cast<float>(y) + 0.5f) * _scale.y};
}

std::optional<PointerEvent> SdlInput::ToPointer(const SDL_Event& e) const {
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.button != SDL_BUTTON_LEFT) return std::nullopt;
        return PointerEvent{e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Type::Down : PointerEvent::Type::Up,
                            ToScreen(e.button.x, e.button.y), 0};
    case SDL_MOUSEMOTION:
        return PointerEvent{PointerEvent::Type::Move, ToScreen(e.motion.x, e.motion.y), 0};
    default:
        return std::nullopt;
    }
}

bool SdlInput::Feed(const SDL_Event& e) const {
    if (auto p = ToPointer(e)) {
        Input::Inject(*p);
        return true;
    }
    if ((e.type == SDL_KEYDOWN && !e.key.repeat) || e.type == SDL_KEYUP) {
        Input::InjectKey(static_cast<int>(e.key.keysym.sym), e.type == SDL_KEYDOWN);
        return true;
    }
    return false;
}

} // namespace engine
