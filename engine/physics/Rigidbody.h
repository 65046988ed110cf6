#pragma once
// A simulated body. Dynamic bodies move under gravity, forces and contacts, and their object follows them
// after every step; kinematic bodies follow their object (or MovePosition/MoveRotation, which push the
// dynamic bodies in the way) and are not moved by anything. The body's shape is made of the live colliders
// on its object and its descendants that have no nearer body; its centre of mass is the object's origin.
// Moving the object's transform teleports the body; its velocity is kept.
//
// Interpolation (on by default; dynamic bodies only): physics steps at 50 Hz while the display runs at its
// own rate, so a transform that jumps once per step judders behind a smooth follow camera. An interpolating
// body's transform therefore holds two poses over a frame:
//   - the simulated pose (the last step's) inside fixed steps: FixedUpdate, every-fixed-step streams,
//     contact callbacks and the step's own write-back;
//   - the shown pose after the frame's last fixed step (or from the start of a frame without one): Start,
//     Update, routines, tweens, LateUpdate and drawing all read the pose between the last two steps at the
//     frame's share of the next step (so at most one step behind the simulation), the same pose everywhere
//     in the frame. A frame that steps puts the simulated pose back at its very start, so its pointer
//     dispatch reads the simulated pose; a frame without a step shows the new in-between pose from its start.
// Position()/Rotation() of the body and every physics query always answer with the simulated pose. Writing
// the transform while it shows an interpolated pose is a teleport to what was written, as at any other time.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/ForceMode.h"

class btRigidBody;
class btCollisionShape;

namespace engine {

class BodyEntry;
class Collider;

class Rigidbody final : public Component {
public:
    /// Masses are raised to this: a zero mass would make Bullet treat the body as static.
    static constexpr float kMinimumMass = 1e-3f;

    Rigidbody();
    ~Rigidbody() override;

    float Mass() const { return _mass; }
    void SetMass(float mass);
    /// Linear drag: the velocity shrinks by a factor 1 / (1 + drag * dt) each step.
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    /// How hard the body grips what it slides on: a contact's friction is the product of both sides'
    /// (colliders without a body have kDefaultFriction), so a slide on them stops sooner the higher it is.
    static constexpr float kDefaultFriction = 0.5f;
    float Friction() const { return _friction; }
    void SetFriction(float friction);
    bool IsKinematic() const { return _isKinematic; }
    /// Switching to dynamic starts the body from its object's current world pose.
    void SetIsKinematic(bool kinematic);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool use);

    /// World velocity of the centre of mass, units per second.
    Vec3 Velocity() const;
    void SetVelocity(const Vec3& velocity);
    /// World angular velocity, radians per second.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(const Vec3& velocity);

    /// The body's world pose (its object's, which follows the body after every step).
    Vec3 Position() const;
    Quat Rotation() const;
    /// Kinematic bodies: reach this pose during the next step, pushing what is in the way. Dynamic bodies:
    /// a teleport, like setting the transform.
    void MovePosition(const Vec3& position);
    void MoveRotation(const Quat& rotation);

    /// Ignored by kinematic bodies, as are the other forces.
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    /// A force given in the body's own frame.
    void AddRelativeForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    /// Pushes the body away from `position` with `force`, falling linearly to zero at `radius` (radius 0:
    /// full strength at any distance). The centre is lowered by `upwardsModifier`, which lifts the body.
    void AddExplosionForce(float force, const Vec3& position, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    enum class Interpolation {
        /// The transform holds the pose of the last step.
        None,
        /// Between steps the transform shows the pose between the last two steps (see the top of this file).
        Interpolate,
    };
    Interpolation GetInterpolation() const { return _interpolation; }
    /// Turning interpolation off puts the simulated pose back at once.
    void SetInterpolation(Interpolation mode);
    /// Whether the transform is interpolated now: a dynamic body in a world with interpolation on.
    bool Interpolates() const;

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    /// The colliders that make up this body's shape (triggers excluded), in the order they joined.
    const std::vector<Collider*>& SolidColliders() const;
    bool IsInWorld() const { return _entry != nullptr; }
    /// What its world keeps of it (made, read and written by the world's registry), none outside a world.
    BodyEntry* Entry() const { return _entry; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

private:
    void ApplyMassAndType();
    Vec3 Gravity() const;

    BodyEntry* _entry = nullptr;
    std::unique_ptr<btRigidBody> _body;
    std::unique_ptr<btCollisionShape> _placeholder;
    Interpolation _interpolation = Interpolation::Interpolate;
    float _mass = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    float _friction = kDefaultFriction;
    bool _isKinematic = false;
    bool _useGravity = true;
};

} // namespace engine
