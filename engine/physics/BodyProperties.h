#pragma once
// A Rigidbody's settings as Bullet takes them: mass and inertia (or none, kinematic), the gravity it
// feels and its damping. Applied by the body when a setting changes and by its world when the body's
// shape changes, which changes its inertia.

#include "engine/core/Math.h"

class btRigidBody;
class btCollisionShape;

namespace engine {

class Rigidbody;

class BodyProperties {
public:
    /// Gravity of a body in no world.
    static constexpr Vec3 kDefaultGravity{0, -9.81f, 0};

    /// Mass, inertia of the current shape (a solid ball's for the placeholder) and the kinematic flag,
    /// then the gravity.
    static void ApplyMassAndType(btRigidBody& bullet, const btCollisionShape& placeholder,
                                 const Rigidbody& settings, const Vec3& gravity);
    /// None for a kinematic body or one that does not use gravity.
    static void ApplyGravity(btRigidBody& bullet, const Rigidbody& settings, const Vec3& gravity);
    /// Bullet scales velocity by (1 - damping)^dt per step; this damping makes that 1 / (1 + drag * dt).
    static void ApplyDamping(btRigidBody& bullet, const Rigidbody& settings, float dt);
};

} // namespace engine
