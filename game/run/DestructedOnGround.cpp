/*
 * Breaks the object when it lands on the ground hard enough, and tidies up after a break. The two
 * halves meet only through the object's onDestructed event, so the tidying isn't tied to a
 * landing. Inject has to find the object before OnCreate subscribes to it.
 */
#include "game/run/DestructedOnGround.h"

#include <glm/geometric.hpp>

#include "engine/core/Ray.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/run/Ground.h"
#include "game/run/HandlerObject.h"

void DestructedOnGround::Inject(engine::Context& context) {
    _object = HandlerObject::Find(context, GetObject());
}

void DestructedOnGround::OnCreate() {
    if (_object) _object->onDestructed.Subscribe(this, &DestructedOnGround::OnDestructed);
}

void DestructedOnGround::OnDestroy() {
    if (_object) _object->onDestructed.Unsubscribe(this, &DestructedOnGround::OnDestructed);
}

void DestructedOnGround::OnCollisionEnter(const engine::Collision& collision) {
    if (!_object || _object->IsDestructed()) return;
    if (!collision.otherObject || !collision.otherObject->GetComponent<Ground>()) return;
    // Contacts weaker than minImpulse, such as resting or a soft touch, don't break the object.
    if (glm::length(collision.impulse) < _config.minImpulse) return;
    // A collision may carry no contacts; the object's own position then serves as the explosion
    // point.
    const engine::Vec3 point =
        collision.contacts.empty() ? GetTransform().Position() : collision.contacts.front().point;
    float ignored = 0;
    _object->TryDestruct(point, _config.explosionForce, _config.explosionVelocity, kLandingDamage, ignored);
}

void DestructedOnGround::OnDestructed() {
    // Without its body the physics no longer moves this object.
    if (auto* body = GetComponent<engine::Rigidbody>()) engine::SceneObject::Destroy(body);
    const engine::Ray down{GetTransform().Position(), {0, -1, 0}};
    for (const auto& hit : engine::Physics::RaycastAll(down)) {
        // The ray may also meet things that are not ground, so those hits are skipped. The bottoms
        // are set down upright at the point hit.
        if (!hit.collider || !hit.collider->GetObject().GetComponent<Ground>()) continue;
        for (const auto& bottom : _config.bottomObjects) {
            if (!bottom) continue;
            bottom->SetPosition(hit.point);
            bottom->SetEulerAngles({0, 0, 0});
        }
    }
}
