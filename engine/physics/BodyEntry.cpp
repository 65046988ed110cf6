/*
 * Tracks where Bullet has a body against what its Transform shows, and keeps the list of solid
 * colliders behind its shape. The synced pose and syncedVersion tie it together: while the
 * transform's WorldVersion equals syncedVersion, nobody else has moved it, and a mismatch counts
 * as a teleport.
 */
#include "engine/physics/BodyEntry.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Transform.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderEntry.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

BodyEntry::BodyEntry(PhysicsRegistry& r, Rigidbody& b, btRigidBody& bt, btCollisionShape& p, BodyEntry*& h)
    : registry(&r), rigidbody(&b), bullet(&bt), placeholder(&p), handle(&h) {
    h = this;
}

BodyEntry::~BodyEntry() {
    *handle = nullptr;
}

Transform& BodyEntry::GetTransform() const {
    return rigidbody->GetTransform();
}

void BodyEntry::SetSimulatedPose(const Vec3& position, const Quat& rotation) {
    syncedPosition = previousPosition = position;
    syncedRotation = previousRotation = rotation;
    // The maximum stands for no agreed version, so the transform counts as changed until
    // AgreeWithTransform records a real one.
    syncedVersion = std::numeric_limits<std::uint64_t>::max();
}

void BodyEntry::AgreeWithTransform() {
    const Transform& t = GetTransform();
    syncedPosition = t.Position();
    syncedRotation = t.Rotation();
    syncedVersion = t.WorldVersion();
}

bool BodyEntry::ShowsInterpolated() const {
    return shown && GetTransform().WorldVersion() == syncedVersion;
}

void BodyEntry::RestoreSimulatedPose() {
    if (!shown) return;
    shown = false;
    Transform& t = GetTransform();
    // Moved by hand since it was shown: the next sync teleports the body there.
    if (t.WorldVersion() != syncedVersion) return;
    t.SetPositionAndRotation(syncedPosition, syncedRotation);
    AgreeWithTransform();
}

void BodyEntry::DropShape() {
    // The placeholder goes in first: Bullet holds a bare pointer to its shape, which would dangle
    // if the compound were freed before it.
    bullet->setCollisionShape(placeholder);
    compound.reset();
}

void BodyEntry::AddSolid(ColliderEntry& c) {
    solids.push_back(c.collider);
    solidEntries.push_back(&c);
}

bool BodyEntry::RemoveSolid(ColliderEntry& c) {
    auto it = std::find(solidEntries.begin(), solidEntries.end(), &c);
    if (it == solidEntries.end()) return false;
    // Both lists share one order, so the index found in solidEntries also picks the collider in
    // solids.
    solids.erase(solids.begin() + (it - solidEntries.begin()));
    solidEntries.erase(it);
    return true;
}

btTransform BodyEntry::LocalPose(const ColliderEntry& c, Vec3& position, Quat& rotation) const {
    const Transform& bt = GetTransform();
    Quat inv = glm::inverse(bt.Rotation());
    // For a body turned 90 degrees about Y, a centre at world offset (0, 0, -1) comes out as (1,
    // 0, 0). The body's scale is not divided out.
    position = inv * (c.collider->WorldCenter() - bt.Position());
    rotation = glm::normalize(inv * c.collider->GetTransform().Rotation());
    return bullet::ToBt(position, rotation);
}

} // namespace engine
