/*
 * Answers queries by running them on the active scene's world and the kept scene's world and
 * merging the results, and holds the one layer matrix that worlds filter by. IgnoreLayerCollision
 * and SetLayerCollisions first make sure the physics subsystem exists, because its constructor
 * applies the project's settings. The matrix is written before onLayerCollisionsChanged is raised,
 * since worlds read their new masks from it while they handle the event.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsSubsystem.h"

namespace engine {

namespace {

LayerCollisionMatrix& Matrix() {
    static LayerCollisionMatrix matrix;
    return matrix;
}

void Assign(const LayerCollisionMatrix& matrix) {
    // An equal matrix raises no event, which spares each world from removing and re-adding all its
    // objects.
    if (Matrix() == matrix) return;
    Matrix() = matrix;
    Physics::onLayerCollisionsChanged.Invoke();
}

// Physics starts (and applies the project's settings) before anyone reads or changes the matrix, so a change
// made before the first world exists is not overwritten when it appears.
void Start() {
    if (Runtime::Exists()) Runtime::Current().GetOrAddSubsystem<PhysicsSubsystem>();
}

// The worlds a query looks at: the active scene's, then the kept scene's.
template <class F>
void ForWorlds(F f) {
    if (!Runtime::Exists()) return;
    Runtime& rt = Runtime::Current();
    if (Scene* active = rt.ActiveScene())
        if (auto* w = active->FindService<PhysicsWorld>()) f(*w);
    if (auto* w = rt.KeptScene().FindService<PhysicsWorld>()) f(*w);
}

} // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask,
                      QueryTriggerInteraction triggers) {
    bool found = false;
    ForWorlds([&](PhysicsWorld& w) {
        RaycastHit h;
        // A hit at 5 in the active scene gives way to one at 3 in the kept scene; at equal
        // distances the active scene's stays. Without any hit, the caller's value is left
        // untouched.
        if (w.Raycast(ray, h, maxDistance, mask, triggers) && (!found || h.distance < hit.distance)) {
            hit = h;
            found = true;
        }
    });
    return found;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask, QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Raycast(ray, hit, maxDistance, mask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask,
                                            QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> all;
    ForWorlds([&](PhysicsWorld& w) {
        auto hits = w.RaycastAll(ray, maxDistance, mask, triggers);
        all.insert(all.end(), hits.begin(), hits.end());
    });
    // Each world's list is sorted only within itself, so the joined list is sorted again; stable,
    // so ties keep the active scene's hits first.
    std::stable_sort(all.begin(), all.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return all;
}

bool Physics::CheckSphere(const Vec3& center, float radius, LayerMask mask,
                          QueryTriggerInteraction triggers) {
    bool found = false;
    // Once one world reports an overlap, the short circuit skips the test in the other.
    ForWorlds([&](PhysicsWorld& w) { found = found || w.CheckSphere(center, radius, mask, triggers); });
    return found;
}

std::vector<Ref<Collider>> Physics::OverlapSphere(const Vec3& center, float radius, LayerMask mask,
                                                  QueryTriggerInteraction triggers) {
    std::vector<Ref<Collider>> all;
    ForWorlds([&](PhysicsWorld& w) {
        auto found = w.OverlapSphere(center, radius, mask, triggers);
        all.insert(all.end(), found.begin(), found.end());
    });
    return all;
}

void Physics::SyncTransforms() {
    ForWorlds([](PhysicsWorld& w) { w.SyncTransforms(); });
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    Start();
    // Collides is the opposite of ignored, so a value different from `ignore` means the pair is
    // already as asked.
    if (Matrix().Collides(a, b) != ignore) return;
    Matrix().SetCollides(a, b, !ignore);
    onLayerCollisionsChanged.Invoke();
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    Start();
    return !Matrix().Collides(a, b);
}

LayerMask Physics::CollisionMaskOf(int layer) {
    // Does not start physics: it reads the matrix as it stands. Worlds call it for each object
    // they add, after their constructor has added the subsystem.
    return Matrix().MaskOf(layer);
}

const LayerCollisionMatrix& Physics::LayerCollisions() {
    Start();
    return Matrix();
}

void Physics::SetLayerCollisions(const LayerCollisionMatrix& matrix) {
    Start();
    Assign(matrix);
}

// Runs inside the PhysicsSubsystem constructor, so it must not call Start, which would ask for the
// subsystem while it is still being built.
void Physics::ApplySettings(const PhysicsSettings& settings) {
    Assign(settings.Matrix());
}

void Physics::ResetLayerCollisions() {
    SetLayerCollisions(LayerCollisionMatrix());
}

} // namespace engine
