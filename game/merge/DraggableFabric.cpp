/*
 * Builds board items from saved records. CreateObject picks the path by record type, both paths
 * end in Create, and a failure at any step is logged and yields null, so callers must check the
 * result. CreateBall and GetTemplate are virtual, which lets a derived factory change one step and
 * keep the rest.
 */
#include "game/merge/DraggableFabric.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Context.h"
#include "engine/di/Instantiator.h"
#include "engine/di/Prefab.h"
#include "game/catalogues/BallsContainer.h"
#include "game/merge/DraggableObject.h"

void DraggableFabric::Inject(engine::Context& context) {
    _ballsContainer = context.TryResolve<BallsContainer>();
}

DraggableObject* DraggableFabric::CreateObject(const ItemData& data) {
    switch (data.Type) {
    case ItemType::Gift:
        return CreateGift(data);
    case ItemType::Ball:
        return CreateBall(data);
    }
    // Both known types return above, so only a value outside them, such as an unknown integer cast
    // to the enum, arrives here.
    engine::Log::Error(std::to_string(static_cast<int>(data.Type)) + " not realized");
    return nullptr;
}

const engine::Prefab* DraggableFabric::GetTemplate(ItemType type) const {
    return _config.draggableTemplates.GetValue(type);
}

DraggableObject* DraggableFabric::CreateBall(const ItemData& data) {
    return Create(data);
}

DraggableObject* DraggableFabric::CreateGift(const ItemData& data) {
    return Create(data);
}

DraggableObject* DraggableFabric::Create(const ItemData& data) {
    const engine::Prefab* prefab = GetTemplate(data.Type);
    if (!prefab) {
        engine::Log::Error("DraggableFabric: no item template for type " +
                           std::to_string(static_cast<int>(data.Type)));
        return nullptr;
    }
    engine::SceneObject& object = engine::Instantiator::Instantiate(*prefab);
    auto* item = object.GetComponent<DraggableObject>();
    if (!item) {
        engine::Log::Error("DraggableFabric: the template " + prefab->Name() + " has no DraggableObject");
        // The instance already exists by now; returning without destroying it would leave an
        // object that no caller can reach.
        engine::SceneObject::Destroy(&object);
        return nullptr;
    }
    item->SetInfo(data);
    return item;
}
