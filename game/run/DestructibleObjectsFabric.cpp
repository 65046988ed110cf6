/*
 * Turns one saved entry into a breakable object in the scene: it picks a template by the entry's
 * type and level, instantiates it, then sets it up from the entry. Each failure is logged and
 * gives nullptr.
 */
#include "game/run/DestructibleObjectsFabric.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/di/Context.h"
#include "engine/di/Instantiator.h"
#include "engine/di/Prefab.h"
#include "game/catalogues/DestructibleObjectsConfig.h"
#include "game/run/DestructibleObject.h"
#include "game/save/DestructibleObjectData.h"

void DestructibleObjectsFabric::Inject(engine::Context& context) {
    _bottlesContainer = context.TryResolve<DestructibleObjectsConfig>();
}

DestructibleObject* DestructibleObjectsFabric::CreateObject(DestructibleObjectData& record,
                                                            const engine::Vec3& position,
                                                            engine::Transform* parent) {
    const engine::Prefab* prefab = nullptr;
    // A gift needs no catalogue; a bottle without one leaves the template null and ends in the
    // error below.
    if (record.Type == DestructibleObjectType::Gift)
        prefab = _config.giftTemplate;
    else if (_bottlesContainer)
        prefab = _bottlesContainer->GetObject(record.Level).Get();
    if (!prefab) {
        engine::Log::Error("DestructibleObjectsFabric: no template for a " +
                           std::string(record.Type == DestructibleObjectType::Gift ? "gift" : "bottle") +
                           " of level " + std::to_string(record.Level));
        return nullptr;
    }
    auto* object = engine::Instantiator::Instantiate<DestructibleObject>(*prefab, position,
                                                                         engine::Quat(1, 0, 0, 0), parent);
    if (!object) {
        engine::Log::Error("DestructibleObjectsFabric: template '" + prefab->Name() +
                           "' has no DestructibleObject");
        return nullptr;
    }
    // The object keeps the address of the record, which IsBuiltFrom compares, so pass the saved
    // entry itself and never a temporary copy.
    object->Init(record);
    return object;
}
