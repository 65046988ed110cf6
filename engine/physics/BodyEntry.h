#pragma once
// What a physics world keeps of one of its bodies while it is registered: the shape made of its solid
// colliders (one collider's shape itself, or a compound of several), the triggers riding on it, the
// kinematic moves asked for the next step, and the simulated poses the interpolation runs between. Made
// and destroyed by the PhysicsRegistry only; the body holds a pointer to it that the registry sets and
// clears. The btRigidBody stays the Rigidbody's: its velocity and forces outlive a stay in a world.

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

class btRigidBody;
class btCollisionShape;
class btCompoundShape;
class btTransform;

namespace engine {

class Collider;
class ColliderEntry;
class PhysicsRegistry;
class Rigidbody;
class Transform;

class BodyEntry {
public:
    /// The user index of a Rigidbody's btRigidBody, whose user pointer is the Rigidbody.
    static constexpr int kUserIndex = 2;

    BodyEntry(PhysicsRegistry& registry, Rigidbody& rigidbody, btRigidBody& bullet,
              btCollisionShape& placeholder, BodyEntry*& handle);
    ~BodyEntry();
    BodyEntry(const BodyEntry&) = delete;
    BodyEntry& operator=(const BodyEntry&) = delete;

    Transform& GetTransform() const;
    /// Bullet's pose is set to this (a teleport, joining a world): nothing to interpolate from.
    void SetSimulatedPose(const Vec3& position, const Quat& rotation);
    /// The transform was just written with the simulated pose: remember what it reads back, so only a
    /// change made by someone else counts as a teleport.
    void AgreeWithTransform();
    /// Whether the transform holds an interpolated pose nobody has overwritten since.
    bool ShowsInterpolated() const;
    /// Puts the simulated pose back into a transform that shows an interpolated one and was not moved.
    void RestoreSimulatedPose();
    /// The body's shape is the placeholder speck again, made of no collider.
    void DropShape();
    void AddSolid(ColliderEntry& collider);
    /// Whether it was one of the solids.
    bool RemoveSolid(ColliderEntry& collider);
    /// The collider's pose relative to the body (position and rotation also given back in engine types).
    btTransform LocalPose(const ColliderEntry& collider, Vec3& position, Quat& rotation) const;

    PhysicsRegistry* const registry;
    Rigidbody* const rigidbody;
    btRigidBody* const bullet;
    btCollisionShape* const placeholder;
    // The body's own pointer to this entry, cleared when the entry goes.
    BodyEntry** const handle;
    std::unique_ptr<btCompoundShape> compound;
    // The solid colliders in the order they joined, twice: as the body shows them and as the world keeps
    // them.
    std::vector<Collider*> solids;
    std::vector<ColliderEntry*> solidEntries;
    std::vector<ColliderEntry*> triggers;
    std::optional<Vec3> movePosition;
    std::optional<Quat> moveRotation;
    // The pose Bullet has as of the last sync or step, and the transform's WorldVersion() that agreed with it
    // (or showed its interpolated pose): while that version holds, the transform was not moved by hand.
    Vec3 syncedPosition{0, 0, 0};
    Quat syncedRotation{1, 0, 0, 0};
    std::uint64_t syncedVersion = std::numeric_limits<std::uint64_t>::max();
    // The simulated pose before the last step: the start of the interpolation.
    Vec3 previousPosition{0, 0, 0};
    Quat previousRotation{1, 0, 0, 0};
    bool shown = false; // the transform holds an interpolated pose
    bool inBullet = false;
    // The step length the damping was last worked out for (-1: work it out at the next step).
    float dampingDt = -1;
};

} // namespace engine
