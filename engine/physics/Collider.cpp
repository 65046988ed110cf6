/*
 * Ties a collider to a physics world and tells that world about changes. Enabling adds it and
 * disabling removes it; in between, a new trigger flag, centre, size or parent makes the world
 * reattach it. While `_world` is null, these changes are only kept on the collider.
 */
#include "engine/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::Collider() = default;

Collider::~Collider() {
    // Normally gone already through OnDisable; a scene torn down without hooks still must not leave a
    // dangling shape inside the world.
    if (_world) _world->Forget(*this);
}

void Collider::SetIsTrigger(bool trigger) {
    if (_isTrigger == trigger) return;
    _isTrigger = trigger;
    if (_world) _world->Reattach(*this);
}

void Collider::SetCenter(const Vec3& center) {
    if (_center == center) return;
    _center = center;
    if (_world) _world->Reattach(*this);
}

void Collider::ShapeChanged() {
    // Dropped even outside a world, so a shape of the old size is not kept for later.
    _shape.reset();
    if (_world) _world->Reattach(*this);
}

Vec3 Collider::WorldCenter() const {
    return GetTransform().TransformPoint(_center);
}

SceneObject& Collider::ContactObject() const {
    return _body ? _body->GetObject() : GetObject();
}

void Collider::OnEnable() {
    PhysicsWorld::Of(GetObject()).Add(*this);
}

void Collider::OnDisable() {
    if (_world) _world->Remove(*this);
}

void Collider::OnTransformParentChanged() {
    if (!_world) return;
    // A new parent can belong to another scene. The collider must leave the old world first, while
    // `_world` still points to it, and then join the world of its new scene.
    if (&_world->GetScene() != GetObject().GetScene()) {
        _world->Remove(*this);
        PhysicsWorld::Of(GetObject()).Add(*this);
    } else {
        // Within the same scene the nearest body above the collider may still have changed.
        _world->Reattach(*this);
    }
}

} // namespace engine
