/*
 * Connects a collider component to the physics world of its scene. Enabling registers it and
 * disabling removes it, while _entry, null outside a world, decides whether a changed setting must
 * be passed on. Setters called before that just store their value, which is read on registration.
 */
#include "engine/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BodyEntry.h"
#include "engine/physics/ColliderEntry.h"
#include "engine/physics/PhysicsRegistry.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::Collider() = default;

Collider::~Collider() {
    // Normally gone already through OnDisable; a scene torn down without hooks still must not leave a
    // dangling shape inside the world.
    if (_entry) _entry->registry->Forget(*_entry);
}

void Collider::SetIsTrigger(bool trigger) {
    if (_isTrigger == trigger) return;
    _isTrigger = trigger;
    if (_entry) _entry->registry->Reattach(*_entry);
}

void Collider::SetCenter(const Vec3& center) {
    if (_center == center) return;
    _center = center;
    if (_entry) _entry->registry->Reattach(*_entry);
}

void Collider::ShapeChanged() {
    if (!_entry) return;
    // The kept shape has the old size, so it is dropped before reattaching. SetCenter keeps it,
    // since BuildShape is given only the scale and the centre just moves the shape.
    _entry->shape.reset();
    _entry->registry->Reattach(*_entry);
}

std::unique_ptr<btCollisionShape> Collider::BuildShape(const Vec3& scale) const {
    return MakeShape(scale);
}

Vec3 Collider::WorldCenter() const {
    return GetTransform().TransformPoint(_center);
}

Rigidbody* Collider::AttachedRigidbody() const {
    return _entry && _entry->body ? _entry->body->rigidbody : nullptr;
}

SceneObject& Collider::ContactObject() const {
    Rigidbody* body = AttachedRigidbody();
    return body ? body->GetObject() : GetObject();
}

void Collider::OnEnable() {
    PhysicsWorld::Of(GetObject()).Registry().Add(*this, _entry);
}

void Collider::OnDisable() {
    if (_entry) _entry->registry->Remove(*_entry);
}

void Collider::OnTransformParentChanged() {
    if (!_entry) return;
    // An entry belongs to the registry of one scene's world, so a move to another scene means
    // leaving and joining anew. Within the same scene, the new ancestors may still bring a
    // different body.
    if (&_entry->registry->World().GetScene() != GetObject().GetScene()) {
        _entry->registry->Remove(*_entry);
        PhysicsWorld::Of(GetObject()).Registry().Add(*this, _entry);
    } else {
        _entry->registry->Reattach(*_entry);
    }
}

} // namespace engine
