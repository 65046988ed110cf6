/*
 * Holds one board slot's reference to its item and judges what a dropped item would do there.
 * Taking or freeing an item changes only the reference; parenting it to the cell is a separate
 * step, so a cell can own an item that is still elsewhere in the scene.
 */
#include "game/merge/Cell.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/merge/DraggableObject.h"
#include "game/save/GameSaver.h"

bool Cell::IsActive() const {
    return GetObject().ActiveSelf();
}

void Cell::SetItem(DraggableObject& item) {
    _item = item;
}

void Cell::MarkFree() {
    _item.Reset();
}

void Cell::AssignCurrentItemInside() {
    DraggableObject* item = Item();
    if (!item) return;
    engine::Transform& t = item->GetTransform();
    // Read before the parent changes and written back after, so reparenting cannot alter the
    // item's local scale.
    const engine::Vec3 scale = t.LocalScale();
    t.SetParent(&GetTransform(), false);
    t.SetLocalScale(scale);
    t.SetLocalPosition({0, 0, 0});
}

void Cell::AssignCurrentItemInsideAfterMoveEnd() {
    if (auto* vfx = _config.vfx.Get()) vfx->Play();
    AssignCurrentItemInside();
}

DropKind Cell::Accepts(const DraggableObject& item) const {
    const DraggableObject* occupant = Item();
    if (!occupant)
        return GameSaver::IsTutorialCompleted(TutorialType::Merge) ? DropKind::Move : DropKind::Refused;
    // Tested before the levels: an item over its own cell would otherwise equal itself and count
    // as a merge.
    if (occupant == &item) return DropKind::Refused;
    // Only levels are compared: a gift record of level 0 merges with a level-0 ball.
    return item.Info().Level == occupant->Info().Level ? DropKind::Merge : DropKind::Swap;
}
