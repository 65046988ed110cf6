/*
 * Ties pointer presses to the base item's drag, one pointer at a time. _dragPointer holds the
 * press that OnDown accepted, and only a release with the same id reaches OnUp. Both an accepted
 * press and a Move put the item under the board's drag parent.
 */
#include "game/merge/UIDraggableObject.h"

#include "engine/core/Transform.h"
#include "engine/di/Context.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "game/merge/UIMergeManager.h"

void UIDraggableObject::Inject(engine::Context& context) {
    DraggableObject::Inject(context);
    _board = context.TryResolve<UIMergeManager>();
}

void UIDraggableObject::SetVisual(const std::string& icon) {
    if (auto* image = _config.icon.Get()) image->sprite = icon;
}

void UIDraggableObject::Move(const engine::Vec3& position, bool instantly, std::function<void()> action) {
    DraggableObject::Move(position, instantly, std::move(action));
    LiftAboveGrid();
}

void UIDraggableObject::LiftAboveGrid() {
    UIMergeManager* board = _board.Get();
    engine::Transform* parent = board ? board->ParentToDrag() : nullptr;
    // Without a board or a drag parent the item keeps its current parent.
    if (parent) GetTransform().SetParent(parent, true);
}

void UIDraggableObject::OnPointerDown(engine::ui::PointerEventData& data) {
    if (_dragPointer) return;
    if (!OnDown()) return;
    _dragPointer = data.pointerId;
    LiftAboveGrid();
}

void UIDraggableObject::OnPointerUp(engine::ui::PointerEventData& data) {
    // A press the board refused has no drag to end, and another finger's release does not end this one.
    if (!_dragPointer || *_dragPointer != data.pointerId) return;
    // Cleared before OnUp, so nothing of this item is touched after the drop has run.
    _dragPointer.reset();
    OnUp(data.position);
}

void UIDraggableObject::OnPointerClick(engine::ui::PointerEventData& data) {
    if (data.dragging) return;
    OnClick();
}
