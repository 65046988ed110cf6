#include "game/bonus/InputHandler.h"

#include "engine/ui/PointerEventData.h"

void InputHandler::OnPointerDown(engine::ui::PointerEventData& data) {
    onDown.Invoke(data.position);
}

void InputHandler::OnPointerUp(engine::ui::PointerEventData& data) {
    onUp.Invoke(data.position);
}

void InputHandler::OnDrag(engine::ui::PointerEventData& data) {
    onDrag.Invoke(data.position);
}
