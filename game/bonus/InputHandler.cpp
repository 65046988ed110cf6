/*
 * Each pointer event is checked against one stored owner id before its position is passed on.
 */
#include "game/bonus/InputHandler.h"

#include "engine/ui/PointerEventData.h"

void InputHandler::OnPointerDown(engine::ui::PointerEventData& data) {
    if (owner_) return;
    owner_ = data.pointerId;
    onDown.Invoke(data.position);
}

void InputHandler::OnPointerUp(engine::ui::PointerEventData& data) {
    if (!IsOwner(data)) return;
    owner_.reset();
    onUp.Invoke(data.position);
}

void InputHandler::OnDrag(engine::ui::PointerEventData& data) {
    if (IsOwner(data)) onDrag.Invoke(data.position);
}

bool InputHandler::IsOwner(const engine::ui::PointerEventData& data) const {
    // An empty owner equals no id, so a drag or release before any press is dropped.
    return owner_ == data.pointerId;
}
