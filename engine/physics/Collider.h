#pragma once
// Base of the shapes that take part in physics: a centre offset in the object's own frame, a trigger flag and
// the component's enabled flag. A live collider belongs to the nearest live Rigidbody on its object or an
// ancestor (several colliders under one body make a compound body); without one it is a static collider.
// Triggers report overlaps without pushing anything.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class btCollisionShape;

namespace engine {

class ColliderEntry;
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
    Rigidbody* AttachedRigidbody() const;
    /// The world position of the shape's centre.
    Vec3 WorldCenter() const;
    /// The object that receives this collider's contacts besides its own: its body's object, else its own.
    SceneObject& ContactObject() const;
    /// Live and registered with a physics world.
    bool IsInWorld() const { return _entry != nullptr; }
    /// What its world keeps of it (made, read and written by the world's registry), none outside a world.
    ColliderEntry* Entry() const { return _entry; }
    /// The Bullet shape at a world scale (absolute values of the object's lossy scale).
    std::unique_ptr<btCollisionShape> BuildShape(const Vec3& scale) const;

protected:
    virtual std::unique_ptr<btCollisionShape> MakeShape(const Vec3& scale) const = 0;
    /// Subclasses call this after a size parameter changes.
    void ShapeChanged();

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

private:
    ColliderEntry* _entry = nullptr;
    bool _isTrigger = false;
    Vec3 _center{0, 0, 0};
};

} // namespace engine
