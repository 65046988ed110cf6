#pragma once
// The touch surface of the bonus level: an interface element that passes the player's presses, slides and
// releases on it to whoever aims, as screen positions in pixels. The notifications are shared by every
// instance and start empty, so raising them with no one listening is harmless. One finger aims at a time:
// the pointer that pressed first owns the surface until it lifts, and other fingers are ignored meanwhile.

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerHandlers.h"

class InputHandler : public engine::Component,
                     public engine::ui::IPointerDownHandler,
                     public engine::ui::IPointerUpHandler,
                     public engine::ui::IDragHandler {
public:
    static inline engine::Event<engine::Vec2> onDown;
    static inline engine::Event<engine::Vec2> onUp;
    static inline engine::Event<engine::Vec2> onDrag;

    void OnPointerDown(engine::ui::PointerEventData& data) override;
    void OnPointerUp(engine::ui::PointerEventData& data) override;
    void OnDrag(engine::ui::PointerEventData& data) override;

private:
    bool IsOwner(const engine::ui::PointerEventData& data) const;

    std::optional<int> owner_;
};
