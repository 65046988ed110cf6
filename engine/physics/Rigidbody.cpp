/*
 * Keeps one Bullet body for the component's whole life and puts it in or out of a world as the
 * component is enabled and disabled. The registry fills _entry while the body is in a world, so
 * code that needs world state checks it first, while _body can be used at any time. Setters store
 * a value, then push it to Bullet or mark the entry as out of date. Poses go through the object's
 * transform or the entry; forces and velocities go straight to Bullet.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BodyEntry.h"
#include "engine/physics/BodyProperties.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsRegistry.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using bullet::ToBt;
using bullet::ToVec3;

Rigidbody::Rigidbody() {
    // A body without solid colliders still falls; a speck of a shape that collides with nothing stands in.
    _placeholder = std::make_unique<btSphereShape>(0.01f);
    // No motion state is passed, so Bullet has no callback through which to move the object.
    btRigidBody::btRigidBodyConstructionInfo info(_mass, nullptr, _placeholder.get(), btVector3(0, 0, 0));
    _body = std::make_unique<btRigidBody>(info);
    _body->setUserPointer(this);
    _body->setUserIndex(BodyEntry::kUserIndex);
    ApplyMassAndType();
    // 0.02 s is one step at 50 Hz; a linear drag of 5 would keep 1 / (1 + 5 * 0.02) = 0.909 of the
    // velocity per step.
    BodyProperties::ApplyDamping(*_body, *this, 0.02f);
}

// This runs before the members are destroyed, so the registry still finds a living body and shape.
Rigidbody::~Rigidbody() {
    // Normally gone already through OnDisable.
    if (_entry) _entry->registry->Forget(*_entry);
}

void Rigidbody::SetMass(float mass) {
    _mass = std::max(mass, kMinimumMass);
    ApplyMassAndType();
}

void Rigidbody::SetDrag(float drag) {
    _drag = std::max(drag, 0.0f);
    // No step lasts -1 s, so this marks the entry's damping as out of date.
    if (_entry) _entry->dampingDt = -1;
}

void Rigidbody::SetAngularDrag(float drag) {
    _angularDrag = std::max(drag, 0.0f);
    if (_entry) _entry->dampingDt = -1;
}

void Rigidbody::SetFriction(float friction) {
    _friction = std::max(friction, 0.0f);
    _body->setFriction(_friction);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (_isKinematic == kinematic) return;
    // A kinematic body follows its transform: it must hold the simulated pose, not a shown one.
    if (kinematic && _entry) _entry->RestoreSimulatedPose();
    // The flag must change before ApplyMassAndType, which is handed this component, and the body
    // is re-added only after that, as its new kind.
    _isKinematic = kinematic;
    if (_entry) {
        // Dropped so that an old target cannot pull the body when it next turns kinematic.
        _entry->movePosition.reset();
        _entry->moveRotation.reset();
    }
    if (!kinematic) {
        // A piece let go from its parent starts exactly where its object stands now.
        Vec3 p = GetTransform().Position();
        Quat r = GetTransform().Rotation();
        btTransform t = ToBt(p, r);
        _body->setWorldTransform(t);
        // Bullet keeps a second pose for interpolation; left alone, it would still hold the old
        // place.
        _body->setInterpolationWorldTransform(t);
        if (_entry) _entry->SetSimulatedPose(p, r);
    }
    ApplyMassAndType();
    if (_entry) _entry->registry->Readd(*_entry);
}

void Rigidbody::SetUseGravity(bool use) {
    if (_useGravity == use) return;
    _useGravity = use;
    BodyProperties::ApplyGravity(*_body, *this, Gravity());
    // Bullet does not move a sleeping body, so without this it would hang in the air after gravity
    // came on.
    WakeUp();
}

Vec3 Rigidbody::Velocity() const {
    return ToVec3(_body->getLinearVelocity());
}

void Rigidbody::SetVelocity(const Vec3& velocity) {
    _body->setLinearVelocity(ToBt(velocity));
    if (!_isKinematic) WakeUp();
}

Vec3 Rigidbody::AngularVelocity() const {
    return ToVec3(_body->getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(const Vec3& velocity) {
    _body->setAngularVelocity(ToBt(velocity));
    if (!_isKinematic) WakeUp();
}

// The object's transform is written after every step and leads the body after a teleport, so it is the
// body's pose as of now, unless it shows an interpolated pose that nobody has overwritten.
Vec3 Rigidbody::Position() const {
    const Transform& t = GetTransform();
    return _entry && _entry->ShowsInterpolated() ? _entry->syncedPosition : t.Position();
}

Quat Rigidbody::Rotation() const {
    const Transform& t = GetTransform();
    return _entry && _entry->ShowsInterpolated() ? _entry->syncedRotation : t.Rotation();
}

void Rigidbody::SetInterpolation(Interpolation mode) {
    _interpolation = mode;
    if (mode == Interpolation::None && _entry) _entry->RestoreSimulatedPose();
}

// Worked out afresh on each call, so a change of mode, type or world needs no update here.
bool Rigidbody::Interpolates() const {
    return _entry && _entry->inBullet && !_isKinematic && _interpolation == Interpolation::Interpolate;
}

// Inside a world this is the entry's own list, which a caller must not keep once the body leaves.
const std::vector<Collider*>& Rigidbody::SolidColliders() const {
    static const std::vector<Collider*> kNone;
    return _entry ? _entry->solids : kNone;
}

void Rigidbody::MovePosition(const Vec3& position) {
    if (_isKinematic) {
        // Outside a world there is no next step to reach it in.
        if (_entry) _entry->movePosition = position;
        return;
    }
    GetTransform().SetPosition(position);
}

void Rigidbody::MoveRotation(const Quat& rotation) {
    if (_isKinematic) {
        if (_entry) _entry->moveRotation = glm::normalize(rotation);
        return;
    }
    GetTransform().SetRotation(rotation);
}

// With mass 2, a 0.02 s step and no drag, a value of 10 adds 0.1 to the speed as Force, 0.2 as
// Acceleration, 5 as Impulse and 10 as VelocityChange. The first two act over the next step, the
// others at once.
void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    if (_isKinematic) return;
    btVector3 f = ToBt(force);
    switch (mode) {
    case ForceMode::Force:
        _body->applyCentralForce(f);
        break;
    case ForceMode::Acceleration:
        _body->applyCentralForce(f * _mass);
        break;
    case ForceMode::Impulse:
        _body->applyCentralImpulse(f);
        break;
    case ForceMode::VelocityChange:
        _body->setLinearVelocity(_body->getLinearVelocity() + f);
        break;
    }
    WakeUp();
}

void Rigidbody::AddRelativeForce(const Vec3& force, ForceMode mode) {
    // Rotation() gives the simulated pose, so the push does not depend on the in-between pose on
    // show.
    AddForce(Rotation() * force, mode);
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
    if (_isKinematic) return;
    btVector3 t = ToBt(torque);
    switch (mode) {
    case ForceMode::Force:
        _body->applyTorque(t);
        break;
    case ForceMode::Acceleration:
        // Bullet divides a torque by the inertia, so it is multiplied in first: with inertia 4
        // about an axis, 3 becomes a torque of 12 and turns the body at 3 rad/s² again.
        _body->applyTorque(_body->getInvInertiaTensorWorld().inverse() * t);
        break;
    case ForceMode::Impulse:
        _body->applyTorqueImpulse(t);
        break;
    case ForceMode::VelocityChange:
        _body->setAngularVelocity(_body->getAngularVelocity() + t);
        break;
    }
    WakeUp();
}

void Rigidbody::AddExplosionForce(float force, const Vec3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (_isKinematic) return;
    // With the body 3 units to the side and a modifier of 4, away is (3, 4, 0) and the distance 5.
    // A force of 100 with radius 10 is then halved to 50 and pushes with (30, 40, 0). The falloff
    // is measured from the lowered centre too.
    Vec3 centre = position - Vec3(0, upwardsModifier, 0);
    Vec3 away = Position() - centre;
    float distance = glm::length(away);
    float strength = force;
    if (radius > 0) {
        // Past the radius the factor would turn negative and pull the body in; returning here also
        // leaves a sleeping body asleep.
        if (distance >= radius) return;
        strength *= 1.0f - distance / radius;
    }
    // A body exactly at the centre has no direction away from it; it is thrown straight up.
    Vec3 direction = distance > 1e-6f ? away / distance : Vec3(0, 1, 0);
    AddForce(direction * strength, mode);
}

bool Rigidbody::IsSleeping() const {
    return _body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
    if (_isKinematic) return;
    _body->setLinearVelocity(btVector3(0, 0, 0));
    _body->setAngularVelocity(btVector3(0, 0, 0));
    // Forced, because setActivationState leaves a body alone whose deactivation is disabled. The
    // velocities are cleared first so that it does not move off again on waking.
    _body->forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (_isKinematic) return;
    _body->activate(true);
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Of(GetObject()).Registry().Add(*this, *_body, *_placeholder, _entry);
}

void Rigidbody::OnDisable() {
    if (_entry) _entry->registry->Remove(*_entry);
}

// A move within the same scene changes nothing here. For another scene the body leaves the old
// world before it joins the new one, as Bullet allows a body in one world at a time.
void Rigidbody::OnTransformParentChanged() {
    if (_entry && &_entry->registry->World().GetScene() != GetObject().GetScene()) {
        _entry->registry->Remove(*_entry);
        PhysicsWorld::Of(GetObject()).Registry().Add(*this, *_body, *_placeholder, _entry);
    }
}

void Rigidbody::ApplyMassAndType() {
    BodyProperties::ApplyMassAndType(*_body, *_placeholder, *this, Gravity());
}

// The constructor already needs a value, before there is an entry, hence the default.
Vec3 Rigidbody::Gravity() const {
    return _entry ? _entry->registry->World().Gravity() : BodyProperties::kDefaultGravity;
}

} // namespace engine
