#pragma once
// The scene's object pool: one first-in-first-out queue of idle instances per PoolableObjectData. New
// instances are made from the kind's template through the instantiator (injected from the scene's
// context), inactive until they have been placed. No cap, no pre-warming; instances go with the scene.

#include <deque>
#include <map>

#include "Gearbox/ObjectPool/IObjectPool.h"
#include "engine/core/Ref.h"

namespace Gearbox::ObjectPool {

class ObjectPool final : public IObjectPool {
public:
    engine::SceneObject* GetObject(const PoolableObjectData& data, bool active = true,
                                   engine::Transform* parent = nullptr) override;
    engine::SceneObject* GetObject(const PoolableObjectData& data, const engine::Vec3& position,
                                   bool isGlobal, bool active = true,
                                   engine::Transform* parent = nullptr) override;
    engine::SceneObject* GetObject(const PoolableObjectData& data, const engine::Vec3& position,
                                   bool isGlobalPosition, const engine::Vec3& eulerAngles,
                                   bool isGlobalRotation, bool active = true,
                                   engine::Transform* parent = nullptr) override;
    void ReturnObject(engine::SceneObject& go) override;

    /// Idle instances queued for a kind.
    std::size_t IdleCount(const PoolableObjectData& data) const;

private:
    engine::SceneObject* CreateObject(const PoolableObjectData& data);

    std::map<const PoolableObjectData*, std::deque<engine::Ref<engine::SceneObject>>> _queue;
};

} // namespace Gearbox::ObjectPool
