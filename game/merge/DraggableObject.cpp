/*
 * Connects an item's record, its input and its animations with the board. A press passes from
 * OnDown to the board, which may refuse it; once accepted, a per-frame subscription sends the
 * pointer position to the board until OnUp ends it and hands over the drop. The visualizer is
 * optional throughout: without one the item still moves and drags, just without animation.
 */
#include "game/merge/DraggableObject.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Context.h"
#include "engine/platform/Input.h"
#include "engine/render/WorldText.h"
#include "engine/rx/Observable.h"
#include "engine/ui/Text.h"
#include "game/merge/DraggableObjectVisualizer.h"
#include "game/merge/IDragBoard.h"

void DraggableObject::Inject(engine::Context& context) {
    _board = context.TryResolve<IDragBoard>();
}

void DraggableObject::SetInfo(const ItemData& data) {
    _info = data;
    const std::string shown = std::to_string(data.Level + 1);
    if (auto* label = _config.levelLabel.Get()) label->SetText(shown);
    if (auto* text = _config.levelText.Get()) text->SetText(shown);
}

// Placing at once never calls `action`, so a caller that asks for it does its arrival work itself.
void DraggableObject::Move(const engine::Vec3& position, bool instantly, std::function<void()> action) {
    DraggableObjectVisualizer* visualizer = Visualizer();
    if (!instantly && visualizer) {
        visualizer->Move(position, std::move(action));
        return;
    }
    GetTransform().SetPosition(position);
    if (visualizer) visualizer->EndMove();
}

DraggableObjectVisualizer* DraggableObject::Visualizer() {
    if (!_visualizer) _visualizer = GetComponent<DraggableObjectVisualizer>();
    return _visualizer.Get();
}

bool DraggableObject::IsDragged() const {
    return _board && _board->DraggedObject() == this;
}

bool DraggableObject::OnDown() {
    IDragBoard* board = _board.Get();
    DraggableObjectVisualizer* visualizer = Visualizer();
    // The item's own refusals come before the board is asked, so the board never starts a drag
    // that the item then declines.
    if (!_config.canDrag || !board || (visualizer && visualizer->IsMoving())) return false;
    if (!board->TryStartDragObject(*this)) return false;
    if (visualizer) visualizer->StartDrag();
    // Owned by this item: it dies with it, so a destroyed item never writes through a stale board call.
    _dragDisposable.Dispose();
    _dragDisposable = engine::rx::EveryUpdate(*this, [this] {
        if (IDragBoard* b = _board.Get()) b->UpdatePosition(*this, engine::Input::PointerPosition());
    });
    onDown();
    return true;
}

void DraggableObject::OnUp(engine::Vec2 releasePosition) {
    // Following stops before the drop is resolved; otherwise a later frame could pull the item
    // back to the pointer from where the board put it.
    _dragDisposable.Dispose();
    if (IDragBoard* board = _board.Get()) board->EndDragObject(*this, releasePosition);
    onUp();
}

void DraggableObject::OnClick() {
    // Animated before the event, because a listener may replace this item, as Gift does.
    if (DraggableObjectVisualizer* visualizer = Visualizer()) visualizer->Click();
    onClicked();
}
