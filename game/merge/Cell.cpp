/*
 * Holds a board slot's item and decides what a drop on it means. Ownership and placement are
 * separate steps: SetItem and MarkFree change the owner and the saved record, while the
 * AssignCurrentItemInside methods only reparent the item. This lets a cell own an item that is
 * still travelling. TryInteract picks the outcome and leaves moves, merges and swaps to the board.
 */
#include "game/merge/Cell.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Context.h"
#include "engine/render/ParticleSystem.h"
#include "game/merge/DraggableObject.h"
#include "game/merge/MergeManager.h"
#include "game/save/GameSaver.h"

void Cell::Inject(engine::Context& context) {
    _mergeManager = context.TryResolve<MergeManager>();
}

bool Cell::IsActive() const {
    return GetObject().ActiveSelf();
}

void Cell::SetItem(DraggableObject& item) {
    _item = item;
    // Links both directions, but does not clear the cell the item came from; that is the caller's
    // job.
    item.SetCell(*this);
    if (_mergeManager) _mergeManager->AddItemForSaves(item.Info(), *this);
}

void Cell::MarkFree() {
    _item.Reset();
    if (_mergeManager) _mergeManager->RemoveItemForSaves(*this);
}

void Cell::AssignItemInside(DraggableObject& item) {
    SetItem(item);
    AssignCurrentItemInside();
}

void Cell::AssignCurrentItemInside() {
    DraggableObject* item = Item();
    if (!item) return;
    engine::Transform& t = item->GetTransform();
    // Read before the reparenting and written back after it, so the item's size does not depend on
    // how SetParent treats scale.
    const engine::Vec3 scale = t.LocalScale();
    t.SetParent(&GetTransform(), false);
    t.SetLocalScale(scale);
    t.SetLocalPosition({0, 0, 0});
}

void Cell::AssignCurrentItemInsideAfterMoveEnd() {
    if (auto* vfx = _config.vfx.Get()) vfx->Play();
    AssignCurrentItemInside();
}

bool Cell::TryInteract(DraggableObject& item) {
    if (!_mergeManager) return false;
    // A dragged item still belongs to its home cell, so that cell is not empty and can take it
    // back even during the tutorial.
    if (!GameSaver::IsTutorialCompleted(TutorialType::Merge) && IsEmpty()) return false;

    if (IsEmpty()) {
        // Freed while the item still points to its old home; SetItem on the new cell would
        // overwrite that link.
        if (Cell* home = item.GetCell()) home->MarkFree();
        _mergeManager->MoveItemToCell(item, *this);
        return true;
    }
    // Tested before the level comparison, otherwise an item dropped at home would match its own
    // level and be sent to merge with itself.
    if (item.GetCell() == this) {
        _mergeManager->MoveItemToCell(item, *this);
        return true;
    }
    // Only levels are compared: a gift record of level 0 merges with a level-0 ball.
    if (item.Info().Level == Item()->Info().Level) return _mergeManager->TryMerge(item, *this);
    return _mergeManager->TrySwap(item, *this);
}
