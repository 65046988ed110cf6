/*
 * Keeps a capsule's radius, total height and axis, and turns them into a Bullet shape at a given
 * scale. Accepted changes end in ShapeChanged, which drops the shape made from the old values.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <string>

#include <btBulletCollisionCommon.h>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
    _radius = std::max(radius, 0.0f);
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    _height = std::max(height, 0.0f);
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    if (axis < 0 || axis > 2) {
        Log::Error("Capsule direction " + std::to_string(axis) + " on '" + GetObject().Name() +
                   "' must be 0 (X), 1 (Y) or 2 (Z)");
        return;
    }
    _direction = axis;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(const Vec3& scale) const {
    float along = scale[_direction];
    // A capsule's cross-section is round, so the larger of the two cross scales applies to it.
    float across = std::max(scale[(_direction + 1) % 3], scale[(_direction + 2) % 3]);
    float r = std::max(_radius * across, 1e-4f);
    // Bullet's height leaves out the caps. Radius 0.5 and height 2 at scale 1 give a cylinder of
    // 1; height 0.6 would go negative and is clamped to 0.
    float cylinder = std::max(_height * along - 2.0f * r, 0.0f);
    switch (_direction) {
    case 0:
        return std::make_unique<btCapsuleShapeX>(r, cylinder);
    case 2:
        return std::make_unique<btCapsuleShapeZ>(r, cylinder);
    default:
        return std::make_unique<btCapsuleShape>(r, cylinder);
    }
}

} // namespace engine
