/*
 * Translates SDL mouse, finger and key events and queues them on Input. Feed tries ToPointer first
 * and then keys; ToPointer sends fingers through the slot table, whose indices are the pointer
 * ids. Resize must follow every window size change, since both conversions use the sizes it
 * stores.
 */
#include "engine/sdl/SdlInput.h"

#include <algorithm>

#include <SDL2/SDL.h>

namespace engine {

void SdlInput::Resize(Vec2 windowSize, Vec2 drawableSize) {
    // A zero window side falls back to a scale of 1 instead of dividing by zero.
    _scale = {windowSize.x > 0 ? drawableSize.x / windowSize.x : 1.0f,
              windowSize.y > 0 ? drawableSize.y / windowSize.y : 1.0f};
    _drawable = drawableSize;
    _drawableHeight = drawableSize.y;
}

// With a drawable height of 1200 and a scale of 2, y = 0 gives 1200 - 0.5 * 2 = 1199.
Vec2 SdlInput::ToScreen(int x, int y) const {
    // Pixel centres: the top row of points maps to the top row of pixels.
    return {(static_cast<float>(x) + 0.5f) * _scale.x,
            _drawableHeight - (static_cast<float>(y) + 0.5f) * _scale.y};
}

std::optional<PointerEvent> SdlInput::FingerToPointer(const SDL_TouchFingerEvent& f, Uint32 type) {
    // A touchpad's fingers move the mouse pointer, which is already the touch. (SDL knows its devices only
    // while its video runs.)
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(f.touchId);
        if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE)
            return std::nullopt;
    }
    auto slot = std::find(_fingers.begin(), _fingers.end(), std::optional<SDL_FingerID>(f.fingerId));
    if (type == SDL_FINGERDOWN && slot == _fingers.end()) {
        // Reuse the lowest empty slot before growing the list. If fingers 0 and 1 are down and 0
        // lifts, the next touch becomes 0 while the other stays 1.
        slot = std::find(_fingers.begin(), _fingers.end(), std::nullopt);
        if (slot == _fingers.end()) slot = _fingers.insert(_fingers.end(), std::nullopt);
        *slot = f.fingerId;
    }
    // A move or lift without a known touch has no pointer id to report.
    if (slot == _fingers.end()) return std::nullopt;
    const int id = static_cast<int>(slot - _fingers.begin());
    // The id is taken before the slot is freed, so the Up event still carries it. The slot is
    // emptied, not erased, because erasing would shift the ids of other fingers.
    if (type == SDL_FINGERUP) *slot = std::nullopt;
    // Fingers come in fractions of the window, top-left origin.
    const Vec2 position{f.x * _drawable.x, _drawableHeight - f.y * _drawable.y};
    const auto kind = type == SDL_FINGERDOWN ? PointerEvent::Type::Down
                      : type == SDL_FINGERUP ? PointerEvent::Type::Up
                                             : PointerEvent::Type::Move;
    return PointerEvent{kind, position, id};
}

std::optional<PointerEvent> SdlInput::ToPointer(const SDL_Event& e) {
    switch (e.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        return FingerToPointer(e.tfinger, e.type);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
        return PointerEvent{e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Type::Down : PointerEvent::Type::Up,
                            ToScreen(e.button.x, e.button.y), 0};
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
        // Moves are reported whether or not a button is held.
        return PointerEvent{PointerEvent::Type::Move, ToScreen(e.motion.x, e.motion.y), 0};
    default:
        return std::nullopt;
    }
}

bool SdlInput::Feed(const SDL_Event& e) {
    if (auto p = ToPointer(e)) {
        Input::Inject(*p);
        return true;
    }
    // Auto-repeated key presses are skipped, so holding a key injects one press, and Feed returns
    // false for the repeats.
    if ((e.type == SDL_KEYDOWN && !e.key.repeat) || e.type == SDL_KEYUP) {
        Input::InjectKey(static_cast<int>(e.key.keysym.sym), e.type == SDL_KEYDOWN);
        return true;
    }
    return false;
}

} // namespace engine
