#pragma once
// One hit of a ray cast: where the ray met a collider, the surface normal there, how far along the ray,
// and the collider with its body (none for a static collider).

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Collider;
class Rigidbody;

struct RaycastHit {
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 0, 0};
    float distance = 0;
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;
};

} // namespace engine
