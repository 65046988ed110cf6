#pragma once
// What a physics world keeps of one of its colliders while it is registered: the shape built at the
// object's scale, the collision object of its own (static colliders and triggers), the body it belongs
// to, and the pose last handed to Bullet. Made and destroyed by the PhysicsRegistry only; the collider
// holds a pointer to it that the registry sets and clears.

#include <cstdint>
#include <limits>
#include <memory>

#include "engine/core/Math.h"

class btCollisionShape;
class btCollisionObject;

namespace engine {

class BodyEntry;
class Collider;
class PhysicsRegistry;

class ColliderEntry {
public:
    /// The user index of a collider's own collision object, whose user pointer is the entry.
    static constexpr int kUserIndex = 1;

    ColliderEntry(PhysicsRegistry& registry, Collider& collider, ColliderEntry*& handle);
    ~ColliderEntry();
    ColliderEntry(const ColliderEntry&) = delete;
    ColliderEntry& operator=(const ColliderEntry&) = delete;

    /// The absolute values of the object's lossy scale: the scale the shape is built at.
    Vec3 CurrentScale() const;

    PhysicsRegistry* const registry;
    Collider* const collider;
    // The collider's own pointer to this entry, cleared when the entry goes.
    ColliderEntry** const handle;
    BodyEntry* body = nullptr;
    std::unique_ptr<btCollisionShape> shape;
    Vec3 builtScale{0, 0, 0};
    // Static colliders and triggers are collision objects of their own; solid colliders of a body are
    // shapes of the body's object.
    std::unique_ptr<btCollisionObject> own;
    bool ownInWorld = false;
    // The pose last handed to Bullet: world pose of an own object, or the pose relative to the body for a
    // child of a compound body.
    Vec3 syncedPosition{0, 0, 0};
    Quat syncedRotation{1, 0, 0, 0};
    // The transform's WorldVersion() when the pose above was taken: unchanged means nothing to look at.
    std::uint64_t syncedVersion = std::numeric_limits<std::uint64_t>::max();
};

} // namespace engine
