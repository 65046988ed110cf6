#pragma once
// What OnCollisionEnter receives: the other side of a new contact (its collider, its body and its object)
// and the contact itself as seen from the receiving side: the touching points with normals pointing
// towards the receiver, and the impulse the solver applied to the receiver's body in that step.

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;

struct ContactPoint {
    Vec3 point{0, 0, 0};
    /// Unit normal pointing from the other collider towards this one.
    Vec3 normal{0, 1, 0};
    /// Distance between the shapes at this point; negative while they overlap.
    float separation = 0;
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

struct Collision {
    /// The other object: the object of the other body, or the other collider's object when it has none.
    Ref<SceneObject> otherObject;
    Ref<Collider> otherCollider;
    Ref<Rigidbody> otherRigidbody;
    Ref<Collider> thisCollider;
    std::vector<ContactPoint> contacts;
    /// Sum over the contact points of the normal impulse applied to this side (N s).
    Vec3 impulse{0, 0, 0};
};

} // namespace engine
