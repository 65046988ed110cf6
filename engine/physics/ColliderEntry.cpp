/*
 * Ties a collider to its registry and sets and clears the collider's pointer to this entry.
 */
#include "engine/physics/ColliderEntry.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace engine {

ColliderEntry::ColliderEntry(PhysicsRegistry& r, Collider& c, ColliderEntry*& h)
    : registry(&r), collider(&c), handle(&h) {
    h = this;
}

ColliderEntry::~ColliderEntry() {
    *handle = nullptr;
}

Vec3 ColliderEntry::CurrentScale() const {
    // A mirrored scale of -2 counts as 2, keeping shape sizes positive.
    return glm::abs(collider->GetTransform().LossyScale());
}

} // namespace engine
