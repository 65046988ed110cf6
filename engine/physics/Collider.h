#pragma once
// Base of the shapes that take part in physics: a centre offset in the object's own frame, a trigger flag and
// the component's enabled flag. A live collider belongs to the nearest live Rigidbody on its object or an
// ancestor (several colliders under one body make a compound body); without one it is a static collider.
// Triggers report overlaps without pushing anything.

#include <cstdint>
#include <limits>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class btCollisionShape;
class btCollisionObject;

namespace engine {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger);
    /// Offset of the shape from the object's origin, in the object's own (scaled) frame.
    Vec3 Center() const { return _center; }
    void SetCenter(const Vec3& center);

    /// The body this collider moves with, or nullptr for a static collider (or one not in a world).
    Rigidbody* AttachedRigidbody() const { return _body; }
    /// The world position of the shape's centre.
    Vec3 WorldCenter() const;
    /// The object that receives this collider's contacts besides its own: its body's object, else its own.
    SceneObject& ContactObject() const;
    /// Live and registered with a physics world.
    bool IsInWorld() const { return _world != nullptr; }

protected:
    /// The shape at a world scale (absolute values of the object's lossy scale).
    virtual std::unique_ptr<btCollisionShape> MakeShape(const Vec3& scale) const = 0;
    /// Subclasses call this after a size parameter changes.
    void ShapeChanged();

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

private:
    friend class PhysicsWorld;
    friend class Rigidbody;
    friend class ContactReporter;

    PhysicsWorld* _world = nullptr;
    Rigidbody* _body = nullptr;
    std::unique_ptr<btCollisionShape> _shape;
    // Static colliders and triggers are collision objects of their own; solid colliders of a body are
    // shapes of the body's object.
    std::unique_ptr<btCollisionObject> _own;
    bool _ownInWorld = false;
    Vec3 _builtScale{0, 0, 0};
    // The pose last handed to Bullet: world pose of an own object, or the pose relative to the body for a
    // child of a compound body.
    Vec3 _syncedPosition{0, 0, 0};
    Quat _syncedRotation{1, 0, 0, 0};
    // The transform's WorldVersion() when the pose above was taken: unchanged means nothing to look at.
    std::uint64_t _syncedVersion = std::numeric_limits<std::uint64_t>::max();
    bool _isTrigger = false;
    Vec3 _center{0, 0, 0};
};

} // namespace engine
