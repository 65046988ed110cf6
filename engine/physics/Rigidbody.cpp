/*
 * Keeps a Bullet body in step with its object's transform and turns the component's settings into
 * Bullet's own. Settings are stored in fields, from which ApplyMassAndType, ApplyGravityFlag and
 * ApplyDamping derive the state of _body. _world is null while the body is in no simulation, so
 * the code that needs a world tests it first. The _synced and _previous fields tell a transform
 * moved by hand from one that shows the body's own pose.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using bullet::ToBt;
using bullet::ToVec3;

Rigidbody::Rigidbody() {
    // A body without solid colliders still falls; a speck of a shape that collides with nothing stands in.
    _placeholder = std::make_unique<btSphereShape>(0.01f);
    // The motion state is null, so poses are written to the body directly. The zero inertia is
    // temporary: ApplyMassAndType below computes the real one.
    btRigidBody::btRigidBodyConstructionInfo info(_mass, nullptr, _placeholder.get(), btVector3(0, 0, 0));
    _body = std::make_unique<btRigidBody>(info);
    _body->setUserPointer(this);
    _body->setUserIndex(2);
    ApplyMassAndType();
    ApplyDamping(0.02f);
}

Rigidbody::~Rigidbody() {
    // Normally gone already through OnDisable.
    if (_world) _world->Forget(*this);
}

void Rigidbody::SetMass(float mass) {
    _mass = std::max(mass, kMinimumMass);
    ApplyMassAndType();
}

void Rigidbody::SetDrag(float drag) {
    _drag = std::max(drag, 0.0f);
    // Forgets the step length the damping was computed for; otherwise ApplyDamping would return
    // early on an unchanged dt and the new drag would have no effect.
    _dampingDt = -1;
}

void Rigidbody::SetAngularDrag(float drag) {
    _angularDrag = std::max(drag, 0.0f);
    _dampingDt = -1;
}

void Rigidbody::SetFriction(float friction) {
    _friction = std::max(friction, 0.0f);
    _body->setFriction(_friction);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (_isKinematic == kinematic) return;
    // A kinematic body follows its transform: it must hold the simulated pose, not a shown one.
    if (kinematic && _world) _world->Restore(*this);
    _isKinematic = kinematic;
    // Targets left from MovePosition or MoveRotation belong to the old mode and must not be
    // carried into the new one.
    _movePosition.reset();
    _moveRotation.reset();
    if (!kinematic) {
        // A piece let go from its parent starts exactly where its object stands now.
        Vec3 p = GetTransform().Position();
        Quat r = GetTransform().Rotation();
        btTransform t = ToBt(p, r);
        _body->setWorldTransform(t);
        _body->setInterpolationWorldTransform(t);
        // Makes the previous and current poses equal, so interpolation does not blend in from
        // where the body was before.
        SetSimulatedPose(p, r);
    }
    ApplyMassAndType();
    // Comes last, so that the world takes the body back with its new flags and mass.
    if (_world) _world->Readd(*this);
}

void Rigidbody::SetUseGravity(bool use) {
    if (_useGravity == use) return;
    _useGravity = use;
    ApplyGravityFlag();
    // A sleeping body would otherwise hang still after gravity is switched on.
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
    // If the last two steps ended at x = 1 and x = 2 and the transform shows 1.4, this returns 2.
    // Once somebody writes the transform its version differs, and the written position is
    // returned.
    return _shown && t.WorldVersion() == _syncedVersion ? _syncedPosition : t.Position();
}

Quat Rigidbody::Rotation() const {
    const Transform& t = GetTransform();
    return _shown && t.WorldVersion() == _syncedVersion ? _syncedRotation : t.Rotation();
}

void Rigidbody::SetInterpolation(Interpolation mode) {
    _interpolation = mode;
    if (mode == Interpolation::None && _world) _world->Restore(*this);
}

bool Rigidbody::Interpolates() const {
    return _world && _inBullet && !_isKinematic && _interpolation == Interpolation::Interpolate;
}

void Rigidbody::SetSimulatedPose(const Vec3& position, const Quat& rotation) {
    _syncedPosition = _previousPosition = position;
    _syncedRotation = _previousRotation = rotation;
    // The largest value stands for "no version agreed", so the pose counts as unconfirmed until
    // AgreeWithTransform records a real version.
    _syncedVersion = std::numeric_limits<std::uint64_t>::max();
}

// Unlike SetSimulatedPose, this leaves the previous pose alone, so the start of the interpolation
// survives.
void Rigidbody::AgreeWithTransform() {
    const Transform& t = GetTransform();
    _syncedPosition = t.Position();
    _syncedRotation = t.Rotation();
    _syncedVersion = t.WorldVersion();
}

void Rigidbody::MovePosition(const Vec3& position) {
    if (_isKinematic) {
        // Only stored here for the next step; a second call before then replaces the target.
        _movePosition = position;
        return;
    }
    GetTransform().SetPosition(position);
}

void Rigidbody::MoveRotation(const Quat& rotation) {
    if (_isKinematic) {
        _moveRotation = glm::normalize(rotation);
        return;
    }
    GetTransform().SetRotation(rotation);
}

// Force and Acceleration act over the coming step, Impulse and VelocityChange at once. For mass 2,
// a force of 10 and a step of 0.02 s, the speed gained is 0.1 with Force, 0.2 with Acceleration, 5
// with Impulse and 10 with VelocityChange.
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
    // Rotation() gives the simulated orientation, so the push does not depend on an interpolated
    // pose being shown.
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
        // Inverting the inverse inertia tensor gives the inertia itself, which cancels Bullet's
        // own division, so the torque acts as an angular acceleration whatever the body's mass or
        // shape.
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
    // Distance is measured from the lowered centre, so the modifier changes strength as well as
    // direction. With force 100, radius 5, modifier 1 and a body 1 above the explosion, the
    // distance is 2 and the push is 100 * (1 - 2/5) = 60 upwards.
    Vec3 centre = position - Vec3(0, upwardsModifier, 0);
    Vec3 away = Position() - centre;
    float distance = glm::length(away);
    float strength = force;
    if (radius > 0) {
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
    // Velocities are cleared so that the body does not resume its old motion when it wakes.
    _body->setLinearVelocity(btVector3(0, 0, 0));
    _body->setAngularVelocity(btVector3(0, 0, 0));
    _body->forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (_isKinematic) return;
    _body->activate(true);
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Of(GetObject()).Add(*this);
}

void Rigidbody::OnDisable() {
    if (_world) _world->Remove(*this);
}

void Rigidbody::OnTransformParentChanged() {
    // A new parent in the same scene needs no change of world. A body that is in no world is left
    // for OnEnable to add.
    if (_world && &_world->GetScene() != GetObject().GetScene()) {
        _world->Remove(*this);
        PhysicsWorld::Of(GetObject()).Add(*this);
    }
}

// Must run again whenever the mass, the kinematic flag or the collision shape changes, since
// Bullet's inertia and gravity force are derived from them.
void Rigidbody::ApplyMassAndType() {
    int flags = _body->getCollisionFlags();
    if (_isKinematic) {
        _body->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        _body->setMassProps(0, btVector3(0, 0, 0));
        // Kinematic bodies must not fall asleep, or Bullet would stop following their pose.
        _body->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        _body->setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        btVector3 inertia(0, 0, 0);
        const btCollisionShape* shape = _body->getCollisionShape();
        if (shape == _placeholder.get()) {
            // The inertia of a solid ball of radius 0.5, so a body without colliders turns sensibly.
            float i = 0.4f * _mass * 0.25f;
            inertia.setValue(i, i, i);
        } else {
            shape->calculateLocalInertia(_mass, inertia);
        }
        _body->setMassProps(_mass, inertia);
        // Bullet's ordinary activation does not leave DISABLE_DEACTIVATION, so a body that was
        // kinematic must be forced out of it before it can ever sleep again.
        if (_body->getActivationState() == DISABLE_DEACTIVATION) _body->forceActivationState(ACTIVE_TAG);
        _body->activate(true);
    }
    _body->updateInertiaTensor();
    // Follows setMassProps because Bullet's setGravity multiplies the acceleration by the mass the
    // body has at that moment.
    ApplyGravityFlag();
}

void Rigidbody::ApplyGravityFlag() {
    int flags = _body->getFlags();
    if (_isKinematic || !_useGravity) {
        // Without this flag Bullet would overwrite the zero gravity with the world's when the body
        // is added or the world's gravity changes.
        _body->setFlags(flags | BT_DISABLE_WORLD_GRAVITY);
        _body->setGravity(btVector3(0, 0, 0));
    } else {
        _body->setFlags(flags & ~BT_DISABLE_WORLD_GRAVITY);
        _body->setGravity(ToBt(_world ? _world->Gravity() : Vec3(0, -9.81f, 0)));
    }
}

void Rigidbody::ApplyDamping(float dt) {
    // Powers are costly, so damping is recomputed only when dt differs from the last one or a drag
    // setter has reset it.
    if (dt == _dampingDt || dt <= 0) return;
    _dampingDt = dt;
    // Bullet scales velocity by (1 - damping)^dt per step; this damping makes that 1 / (1 + drag * dt).
    auto toDamping = [dt](float drag) {
        return drag <= 0 ? 0.0f : 1.0f - std::pow(1.0f / (1.0f + drag * dt), 1.0f / dt);
    };
    // For drag 2 and dt 0.02 the wanted factor is 1 / 1.04 = 0.9615; the damping comes to about
    // 0.859, and (1 - 0.859)^0.02 gives 0.9615 again.
    _body->setDamping(toDamping(_drag), toDamping(_angularDrag));
}

Collider* Rigidbody::ColliderAtChild(int index) const {
    // A shape used directly has no children, so the index means nothing here. Otherwise _solids
    // must keep the same order as the compound's children.
    if (_direct) return _direct;
    if (index >= 0 && index < static_cast<int>(_solids.size())) return _solids[index];
    return nullptr;
}

} // namespace engine
