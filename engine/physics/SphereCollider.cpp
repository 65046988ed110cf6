#include "engine/physics/SphereCollider.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

namespace engine {

void SphereCollider::SetRadius(float radius) {
    _radius = std::max(radius, 0.0f);
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(const Vec3& scale) const {
    float s = std::max({scale.x, scale.y, scale.z});
    // Bullet cannot work with a zero-sized sphere; a speck keeps queries and contacts well defined.
    return std::make_unique<btSphereShape>(std::max(_radius * s, 1e-4f));
}

} // namespace engine
