#include "engine/physics/BoxCollider.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

namespace engine {

void BoxCollider::SetSize(const Vec3& size) {
    _size = glm::max(size, Vec3(0.0f));
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(const Vec3& scale) const {
    Vec3 half = glm::max(_size * scale * 0.5f, Vec3(1e-4f));
    auto box = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
    // Bullet keeps its collision margin inside the box; small shards need a margin smaller than themselves.
    float smallest = std::min({half.x, half.y, half.z});
    box->setMargin(std::min(box->getMargin(), smallest * 0.5f));
    return box;
}

} // namespace engine
