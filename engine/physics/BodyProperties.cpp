/*
 * Translates a Rigidbody's settings into Bullet calls. ApplyMassAndType ends by calling
 * ApplyGravity, because Bullet's setGravity turns the acceleration into a force using the mass set
 * at that moment.
 */
#include "engine/physics/BodyProperties.h"

#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/BulletMath.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void BodyProperties::ApplyMassAndType(btRigidBody& b, const btCollisionShape& placeholder, const Rigidbody& s,
                                      const Vec3& gravity) {
    const float mass = s.Mass();
    int flags = b.getCollisionFlags();
    if (s.IsKinematic()) {
        b.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        b.setMassProps(0, btVector3(0, 0, 0));
        b.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        b.setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        btVector3 inertia(0, 0, 0);
        const btCollisionShape* shape = b.getCollisionShape();
        if (shape == &placeholder) {
            // The inertia of a solid ball of radius 0.5, so a body without colliders turns sensibly.
            float i = 0.4f * mass * 0.25f;
            // This is 0.4 * mass * radius squared, so a mass of 2 gives 0.2 on each axis.
            inertia.setValue(i, i, i);
        } else {
            shape->calculateLocalInertia(mass, inertia);
        }
        b.setMassProps(mass, inertia);
        // Clears what the kinematic branch forced; otherwise a body made dynamic again would never
        // fall asleep.
        if (b.getActivationState() == DISABLE_DEACTIVATION) b.forceActivationState(ACTIVE_TAG);
        b.activate(true);
    }
    b.updateInertiaTensor();
    ApplyGravity(b, s, gravity);
}

void BodyProperties::ApplyGravity(btRigidBody& b, const Rigidbody& s, const Vec3& gravity) {
    int flags = b.getFlags();
    if (s.IsKinematic() || !s.UseGravity()) {
        // Without the flag, Bullet's world would overwrite the zero gravity with its own when the
        // body is added.
        b.setFlags(flags | BT_DISABLE_WORLD_GRAVITY);
        b.setGravity(btVector3(0, 0, 0));
    } else {
        b.setFlags(flags & ~BT_DISABLE_WORLD_GRAVITY);
        b.setGravity(bullet::ToBt(gravity));
    }
}

void BodyProperties::ApplyDamping(btRigidBody& b, const Rigidbody& s, float dt) {
    // With drag 1 and dt 0.5 the damping is 1 - (1/1.5)^2, about 0.556, and Bullet's (1 -
    // 0.556)^0.5 gives back 1/1.5 per step. dt must be above zero.
    auto toDamping = [dt](float drag) {
        return drag <= 0 ? 0.0f : 1.0f - std::pow(1.0f / (1.0f + drag * dt), 1.0f / dt);
    };
    b.setDamping(toDamping(s.Drag()), toDamping(s.AngularDrag()));
}

} // namespace engine
