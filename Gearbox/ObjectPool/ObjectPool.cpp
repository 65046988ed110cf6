/*
 * Hands out idle instances of a kind, oldest first, and builds a new one only when no live one is
 * left. The GetObject overloads go through CreateObject, then parent, place and activate the
 * instance in that order. ReturnObject switches the instance off, detaches it and queues it under
 * the kind that CreateObject wrote on it. The queue map is the state that both halves share.
 */
#include "Gearbox/ObjectPool/ObjectPool.h"

#include <algorithm>

#include "Gearbox/ObjectPool/PoolableObjectData.h"
#include "Gearbox/ObjectPool/PoolableObjectInfo.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Instantiator.h"
#include "engine/di/Prefab.h"

namespace Gearbox::ObjectPool {

engine::SceneObject* ObjectPool::CreateObject(const PoolableObjectData& data) {
    // The key is the asset's address, so two assets with equal contents have separate queues. The
    // first request for a kind adds an empty one.
    auto& queue = _queue[&data];
    // An idle instance someone destroyed behind the pool's back reads none: skip it.
    while (!queue.empty()) {
        engine::Ref<engine::SceneObject> idle = queue.front();
        queue.pop_front();
        if (idle) return idle.Get();
    }
    const engine::Prefab* prefab = data.Template();
    if (!prefab) {
        engine::Log::Error("Object pool: '" + data.AssetName() + "' has no template");
        return nullptr;
    }
    // Built inactive so that it is placed before anything on it is enabled.
    engine::SceneObject& instance = engine::Instantiator::InstantiateInactive(*prefab);
    // Reused instances keep this mark, so it is written once, here; without it ReturnObject could
    // not tell which queue to use.
    instance.AddComponent<PoolableObjectInfo>().Data = &data;
    return &instance;
}

engine::SceneObject* ObjectPool::GetObject(const PoolableObjectData& data, bool active,
                                           engine::Transform* parent) {
    engine::SceneObject* go = CreateObject(data);
    if (!go) return nullptr;
    go->GetTransform().SetParent(parent, true);
    go->SetActive(active);
    return go;
}

engine::SceneObject* ObjectPool::GetObject(const PoolableObjectData& data, const engine::Vec3& position,
                                           bool isGlobal, bool active, engine::Transform* parent) {
    // Asked for inactive, so that a new or reused instance has its position before the caller's
    // flag can enable it.
    engine::SceneObject* go = GetObject(data, false, parent);
    if (!go) return nullptr;
    if (isGlobal)
        go->GetTransform().SetPosition(position);
    else
        go->GetTransform().SetLocalPosition(position);
    go->SetActive(active);
    return go;
}

engine::SceneObject* ObjectPool::GetObject(const PoolableObjectData& data, const engine::Vec3& position,
                                           bool isGlobalPosition, const engine::Vec3& eulerAngles,
                                           bool isGlobalRotation, bool active, engine::Transform* parent) {
    engine::SceneObject* go = GetObject(data, false, parent);
    if (!go) return nullptr;
    // Position and rotation choose their space separately: a world position can go with a local
    // rotation.
    if (isGlobalPosition)
        go->GetTransform().SetPosition(position);
    else
        go->GetTransform().SetLocalPosition(position);
    if (isGlobalRotation)
        go->GetTransform().SetEulerAngles(eulerAngles);
    else
        go->GetTransform().SetLocalEulerAngles(eulerAngles);
    go->SetActive(active);
    return go;
}

void ObjectPool::ReturnObject(engine::SceneObject& go) {
    if (!go.IsAlive()) return;
    go.SetActive(false);
    go.GetTransform().SetParent(nullptr, true);
    auto* info = go.GetComponent<PoolableObjectInfo>();
    // An object without the pool's mark is still switched off and detached, but joins no queue.
    if (!info || !info->Data) return;
    auto& queue = _queue[info->Data];
    const engine::Ref<engine::SceneObject> ref(go);
    // Returning an object that is already queued adds nothing; a second entry would hand the same
    // instance to two callers.
    if (std::find(queue.begin(), queue.end(), ref) == queue.end()) queue.push_back(ref);
}

std::size_t ObjectPool::IdleCount(const PoolableObjectData& data) const {
    // Looked up with find, so that asking about an unknown kind adds no queue. With three queued
    // and one destroyed since, the count is 2.
    auto it = _queue.find(&data);
    if (it == _queue.end()) return 0;
    return static_cast<std::size_t>(std::count_if(it->second.begin(), it->second.end(),
                                                  [](const auto& r) { return static_cast<bool>(r); }));
}

} // namespace Gearbox::ObjectPool
