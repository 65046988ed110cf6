/*
 * Narrows the base factory's ball creation to interface items: a caller gets a UIDraggableObject
 * or null.
 */
#include "game/merge/UIDraggableFabric.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/merge/UIDraggableObject.h"

DraggableObject* UIDraggableFabric::CreateBall(const ItemData& data) {
    DraggableObject* item = DraggableFabric::CreateBall(data);
    if (!item || dynamic_cast<UIDraggableObject*>(item)) return item;
    engine::Log::Error("UIDraggableFabric: the ball template makes no UIDraggableObject; no ball created");
    // The item is one component, so its whole scene object goes.
    engine::SceneObject::Destroy(&item->GetObject());
    return nullptr;
}
