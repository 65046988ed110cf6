#pragma once
// The object pool as callers see it: hand out an instance of a kind (idle if one is queued, else a new
// one), placed and activated as asked; take instances back for re-use.

#include "engine/core/Math.h"

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

namespace Gearbox::ObjectPool {

class PoolableObjectData;

class IObjectPool {
public:
    virtual ~IObjectPool() = default;

    /// Under `parent` (the scene root when none) keeping its world pose, active or not as asked. nullptr
    /// only when the kind has no template.
    virtual engine::SceneObject* GetObject(const PoolableObjectData& data, bool active = true,
                                           engine::Transform* parent = nullptr) = 0;
    /// Also placed at `position`, in world space when `isGlobal`, else relative to its parent.
    virtual engine::SceneObject* GetObject(const PoolableObjectData& data, const engine::Vec3& position,
                                           bool isGlobal, bool active = true,
                                           engine::Transform* parent = nullptr) = 0;
    /// Also turned to `eulerAngles` (degrees), in world space when `isGlobalRotation`.
    virtual engine::SceneObject* GetObject(const PoolableObjectData& data, const engine::Vec3& position,
                                           bool isGlobalPosition, const engine::Vec3& eulerAngles,
                                           bool isGlobalRotation, bool active = true,
                                           engine::Transform* parent = nullptr) = 0;
    /// Deactivates `go`, moves it to the scene root and queues it for re-use if the pool made it.
    virtual void ReturnObject(engine::SceneObject& go) = 0;
};

} // namespace Gearbox::ObjectPool
