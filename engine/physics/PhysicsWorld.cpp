/*
 * Keeps a Bullet world matched to the transforms of one scene, simulates it, and answers ray and
 * sphere queries against it. A step puts simulated poses back, takes transform changes in, applies
 * kinematic moves, runs Bullet, writes poses back to the transforms and then delivers contacts;
 * that order matters, since each stage reads what the one before left. Queries run the same sync
 * first. Transform versions and the synced poses stored in each entry tell a move made by hand
 * from one made by the simulation. Between steps, transforms may show an interpolated pose while
 * Bullet and the entries keep the simulated one.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BodyEntry.h"
#include "engine/physics/BodyProperties.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderEntry.h"
#include "engine/physics/ContactReporter.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsRegistry.h"
#include "engine/physics/PhysicsSubsystem.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using bullet::ToBt;
using bullet::ToQuat;
using bullet::ToVec3;

namespace {

// The user index tells what type the user pointer has, so it must be checked before any cast: this
// value means a ColliderEntry.
constexpr int kOwnObject = ColliderEntry::kUserIndex;
// Despite coming from BodyEntry, this value means that the user pointer is a Rigidbody; its entry
// is reached through Entry().
constexpr int kBodyObject = BodyEntry::kUserIndex;
// Bullet needs a finite ray; nothing in a scene is this far away.
constexpr float kLongestRay = 1e5f;

// What pair filtering needs to know about one collision object. A collider without a rigidbody
// leaves body null, and dynamic is then false too.
struct Side {
    const Rigidbody* body = nullptr;
    bool trigger = false;
    bool dynamic = false;
};

// A body object is not marked as a trigger here: its shape is made of solid colliders, while
// triggers have collision objects of their own, which still name the body they ride on.
Side Describe(const btCollisionObject* o) {
    Side s;
    if (o->getUserIndex() == kBodyObject) {
        s.body = static_cast<const Rigidbody*>(o->getUserPointer());
    } else if (o->getUserIndex() == kOwnObject) {
        auto* c = static_cast<const ColliderEntry*>(o->getUserPointer());
        s.body = c->body ? c->body->rigidbody : nullptr;
        s.trigger = c->collider->IsTrigger();
    }
    s.dynamic = s.body && !s.body->IsKinematic();
    return s;
}

struct LayerFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        // Both directions must agree: if A's mask includes B's group but B's mask leaves out A's,
        // the pair is dropped.
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        return PhysicsWorld::PairWanted(static_cast<const btCollisionObject*>(p0->m_clientObject),
                                        static_cast<const btCollisionObject*>(p1->m_clientObject));
    }
};

// Whether a query on `mask` with `triggers` may report this collider.
bool Accepts(const Collider& c, LayerMask mask, QueryTriggerInteraction triggers) {
    if (c.IsTrigger() && triggers == QueryTriggerInteraction::Ignore) return false;
    return mask.Contains(c.GetObject().Layer());
}

// A coarse test for a whole collision object, made before any shape is tested. A body passes if
// one of its solids does, so results must be checked again per collider: with solids on layers 3
// and 9 and a mask of only 9, the body passes here, but a hit on the layer 3 part is dropped
// later.
bool MayAccept(const btCollisionObject* o, LayerMask mask, QueryTriggerInteraction triggers) {
    if (o->getUserIndex() == kOwnObject)
        return Accepts(*static_cast<const ColliderEntry*>(o->getUserPointer())->collider, mask, triggers);
    if (o->getUserIndex() != kBodyObject) return false;
    for (const Collider* c : static_cast<const Rigidbody*>(o->getUserPointer())->SolidColliders())
        if (Accepts(*c, mask, triggers)) return true;
    return false;
}

struct RayQuery : btCollisionWorld::RayResultCallback {
    LayerMask mask;
    QueryTriggerInteraction triggers;
    btVector3 from, to;
    float length = 0;
    bool all = false;
    std::vector<RaycastHit> hits;

    // Replaces Bullet's own group and mask test, so the query's mask decides what can be hit and
    // the layer collision matrix plays no part.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return MayAccept(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, triggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // For a compound shape Bullet passes the child's index in the triangle index. A plain
        // convex shape has no local info, and -1 then stands for "no child".
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = PhysicsWorld::ColliderOf(r.m_collisionObject, child);
        // Returning the unchanged fraction ignores this hit without shortening the ray, so
        // colliders behind a rejected one can still be found.
        if (!c || !Accepts(*c, mask, triggers)) return m_closestHitFraction;
        RaycastHit hit;
        hit.point = ToVec3(from.lerp(to, r.m_hitFraction));
        btVector3 n = normalInWorldSpace
                          ? r.m_hitNormalLocal
                          : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Normalizing a vector of almost no length would give NaN or noise, so such a normal is
        // reported as zero.
        hit.normal = n.fuzzyZero() ? Vec3(0) : glm::normalize(ToVec3(n));
        // The fraction runs from 0 to 1 along the ray: 0.25 of a ray 20 long is a distance of 5.
        hit.distance = r.m_hitFraction * length;
        hit.collider = c;
        hit.rigidbody = c->AttachedRigidbody();
        // The closest fraction stays where it was, so Bullet goes on reporting hits farther along
        // the ray.
        if (all) {
            hits.push_back(hit);
            return m_closestHitFraction;
        }
        m_collisionObject = r.m_collisionObject;
        m_closestHitFraction = r.m_hitFraction;
        hits.assign(1, hit);
        return r.m_hitFraction;
    }
};

struct SphereQuery : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* probe = nullptr;
    LayerMask mask;
    QueryTriggerInteraction triggers;
    bool firstOnly = false;
    std::vector<Ref<Collider>> found;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // Skips the remaining objects once something is found. The object being tested may still
        // add more of its colliders, so a caller using firstOnly should rely only on whether the
        // list is empty.
        if (firstOnly && !found.empty()) return false;
        return MayAccept(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, triggers);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Bullet can also report points that are near but apart, with a positive distance. Only
        // touching (0) or penetrating (negative) points count as overlap.
        if (cp.getDistance() > 0) return 0;
        // The probe can be on either side of the contact, and the child index must be taken from
        // the same side as the other object.
        bool probeFirst = w0->getCollisionObject() == probe;
        const btCollisionObject* other = probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
        Collider* c = PhysicsWorld::ColliderOf(other, probeFirst ? index1 : index0);
        if (!c || !Accepts(*c, mask, triggers)) return 0;
        // One collider can produce several contact points, and the result lists it once.
        for (auto& f : found)
            if (f.Get() == c) return 0;
        found.emplace_back(c);
        return 0;
    }
};

} // namespace

PhysicsWorld::PhysicsWorld(Scene& scene) : _scene(scene) {
    _config = std::make_unique<btDefaultCollisionConfiguration>();
    _dispatcher = std::make_unique<btCollisionDispatcher>(_config.get());
    _broadphase = std::make_unique<btDbvtBroadphase>();
    _solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    _world = std::make_unique<btDiscreteDynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(),
                                                       _config.get());
    _world->setGravity(ToBt(_gravity));
    // Pairs are handled in a sorted order, not in the order of the pair cache, so the same input
    // gives the same order of contacts.
    _world->getDispatchInfo().m_deterministicOverlappingPairs = true;
    // Only awake objects get their bounds refreshed in each step: sleeping bodies and static colliders
    // stay where they are, and whatever moves them by hand (SyncTransforms) updates their bounds itself.
    _world->setForceUpdateAllAabbs(false);
    _world->getSolverInfo().m_numIterations = kSolverIterations;
    _filter = std::make_unique<LayerFilter>();
    // Bullet keeps only the raw pointer, so _filter has to outlive the pair cache. It is set
    // before the registry exists, so no object enters the world unfiltered.
    _world->getPairCache()->setOverlapFilterCallback(_filter.get());
    _contacts = std::make_unique<ContactReporter>();
    _registry = std::make_unique<PhysicsRegistry>(*this, *_world);
    // The event is shared by the objects of all scenes, hence the scene check. Refiltering is
    // needed because Bullet asks the filter when bounds begin to overlap and then keeps the pair.
    _layerToken = SceneObject::onLayerChanged.SubscribeUnowned([this](SceneObject& o) {
        if (o.GetScene() == &_scene) _registry->Refilter(o);
    });
    _matrixToken = Physics::onLayerCollisionsChanged.SubscribeUnowned([this] { _registry->RefilterAll(); });
    // Creating the subsystem applies the project settings. By now the registry exists, which the
    // matrix handler above needs if that changes the matrix.
    Runtime::Current().GetOrAddSubsystem<PhysicsSubsystem>();
}

// The handlers capture this, so they go first. The registry works on the Bullet world and must go
// before it, and the world holds raw pointers to the solver, broadphase, dispatcher and
// configuration, so those follow. Plain member order would destroy _filter before the world;
// resetting here keeps it alive until Bullet's objects are gone.
PhysicsWorld::~PhysicsWorld() {
    SceneObject::onLayerChanged.Unsubscribe(_layerToken);
    Physics::onLayerCollisionsChanged.Unsubscribe(_matrixToken);
    _registry.reset();
    _world.reset();
    _solver.reset();
    _broadphase.reset();
    _dispatcher.reset();
    _config.reset();
}

PhysicsWorld& PhysicsWorld::Of(const SceneObject& object) {
    return object.GetScene()->Service<PhysicsWorld>();
}

void PhysicsWorld::SetGravity(const Vec3& gravity) {
    _gravity = gravity;
    _world->setGravity(ToBt(gravity));
    // Bullet's own setGravity passes over sleeping bodies, so each body is set here and woken;
    // otherwise one asleep on the floor would stay there after gravity turned upwards.
    for (auto& b : _registry->Bodies()) {
        BodyProperties::ApplyGravity(*b->bullet, *b->rigidbody, gravity);
        b->rigidbody->WakeUp();
    }
}

std::size_t PhysicsWorld::BodyCount() const {
    return _registry->Bodies().size();
}

std::size_t PhysicsWorld::ColliderCount() const {
    return _registry->Colliders().size();
}

// Gives null for objects that are neither a collider's nor a body's. For a compound, the child
// index is used directly as an index into solids, so both lists must keep the same order: with
// three solids, 1 gives the second, while -1 and 3 give null.
Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object, int childIndex) {
    if (!object) return nullptr;
    if (object->getUserIndex() == kOwnObject)
        return static_cast<ColliderEntry*>(object->getUserPointer())->collider;
    if (object->getUserIndex() != kBodyObject) return nullptr;
    const BodyEntry* body = static_cast<Rigidbody*>(object->getUserPointer())->Entry();
    if (!body) return nullptr;
    // Without a compound the body's shape is its one collider's, whatever child Bullet names.
    if (!body->compound) return body->solids.empty() ? nullptr : body->solids.front();
    if (childIndex >= 0 && childIndex < static_cast<int>(body->solids.size()))
        return body->solids[childIndex];
    return nullptr;
}

bool PhysicsWorld::IsCompound(const btCollisionObject* object) {
    if (object->getUserIndex() != kBodyObject) return false;
    const BodyEntry* body = static_cast<const Rigidbody*>(object->getUserPointer())->Entry();
    return body && body->compound;
}

// Layers are not looked at here; LayerFilter compares the masks before it calls this. The order of
// the tests matters: the same-body test comes before the trigger test, so a body's trigger does
// not react to its own solids. A trigger on a kinematic body meets a static wall (true), but a
// solid kinematic body and that wall do not (false).
bool PhysicsWorld::PairWanted(const btCollisionObject* a, const btCollisionObject* b) {
    Side sa = Describe(a), sb = Describe(b);
    if (sa.body && sa.body == sb.body) return false;
    if (!sa.body && !sb.body) return false;
    if (sa.trigger || sb.trigger) return true;
    return sa.dynamic || sb.dynamic;
}

// ---- stepping ----

bool PhysicsWorld::InSync() const {
    // The change count covers transforms everywhere, so a move in another scene also ends the
    // match. The sync that follows then finds the entry versions unchanged and leaves those
    // entries alone.
    return !_registry->Changed() && _syncedChangeCount == Transform::ChangeCount();
}

void PhysicsWorld::MarkInSync() {
    _syncedChangeCount = Transform::ChangeCount();
    _registry->ClearChanged();
}

void PhysicsWorld::SyncTransforms() {
    // Nothing moved anywhere and nothing joined or left since the last sync: every query of a step after the
    // first one (and the step after queries) costs one comparison.
    if (InSync()) return;
    ++_syncs;
    _registry->MigrateStrays();
    // Scales come first because they can rebuild shapes. Bodies come before separate collider
    // objects, since SyncOwnObject reads the shown flag and the synced pose that SyncBody may have
    // just changed.
    SyncScales();
    for (auto& b : _registry->Bodies()) {
        SyncBody(*b);
        if (b->compound) SyncCompound(*b);
    }
    for (auto& c : _registry->Colliders())
        if (c->ownInWorld) SyncOwnObject(*c);
    MarkInSync();
}

void PhysicsWorld::SyncScales() {
    // By index: a rebuilt collider keeps its place in the list.
    const auto& colliders = _registry->Colliders();
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        ColliderEntry& c = *colliders[i];
        // The version is compared first, so unmoved colliders skip the scale comparison. It is not
        // stored here: SyncCompound and SyncOwnObject still need to see the difference.
        if (c.shape && c.collider->GetTransform().WorldVersion() != c.syncedVersion &&
            c.CurrentScale() != c.builtScale)
            _registry->Reattach(c);
    }
}

void PhysicsWorld::SyncBody(BodyEntry& b) {
    Transform& t = b.GetTransform();
    if (t.WorldVersion() == b.syncedVersion) return;
    // Whatever the transform showed before, it holds what someone wrote now.
    b.shown = false;
    Vec3 p = t.Position();
    Quat r = t.Rotation();
    // A version can change while the pose ends up the same; the body is then neither woken nor cut
    // off from its interpolation.
    if (p != b.syncedPosition || r != b.syncedRotation) {
        // Moved by hand: a teleport, velocity kept, nothing to interpolate from.
        btTransform pose = ToBt(p, r);
        b.bullet->setWorldTransform(pose);
        // Bullet derives a kinematic body's velocity from the gap between these two transforms.
        // Setting both makes the jump a teleport that pushes nothing.
        b.bullet->setInterpolationWorldTransform(pose);
        b.SetSimulatedPose(p, r);
        b.rigidbody->WakeUp();
        // The world refreshes bounds only for awake objects, and a query may come before the next
        // step, so the broadphase must learn of the move now.
        if (b.inBullet) _world->updateSingleAabb(b.bullet);
    }
    b.syncedVersion = t.WorldVersion();
}

void PhysicsWorld::SyncCompound(BodyEntry& b) {
    bool changed = false;
    for (int i = 0; i < static_cast<int>(b.solidEntries.size()); ++i) {
        ColliderEntry& c = *b.solidEntries[i];
        // The pose relative to the body changes only with the child's world pose, whose version follows
        // every ancestor's change too, the body's object included.
        const std::uint64_t version = c.collider->GetTransform().WorldVersion();
        if (version == c.syncedVersion) continue;
        Vec3 lp;
        Quat lr;
        btTransform local = b.LocalPose(c, lp, lr);
        c.syncedVersion = c.collider->GetTransform().WorldVersion();
        // When the whole body moves, each part's version changes but its relative pose usually
        // does not: a part 1 unit from its body stays at 1 when the body goes from 0 to 5, and the
        // compound is left alone.
        if (lp == c.syncedPosition && lr == c.syncedRotation) continue;
        c.syncedPosition = lp;
        c.syncedRotation = lr;
        // The index i is also the child's index in the compound. Passing false puts off the
        // bounds, which are recalculated once after the loop.
        b.compound->updateChildTransform(i, local, false);
        changed = true;
    }
    if (changed) {
        b.compound->recalculateLocalAabb();
        if (b.inBullet) _world->updateSingleAabb(b.bullet);
    }
}

void PhysicsWorld::SyncOwnObject(ColliderEntry& c) {
    const Transform& t = c.collider->GetTransform();
    if (t.WorldVersion() == c.syncedVersion) return;
    Vec3 p;
    Quat r;
    if (c.body && c.body->shown) {
        // A trigger riding on a body that shows an interpolated pose sits where the simulated body puts it.
        c.body->LocalPose(c, p, r);
        // With the simulated body at x = 2, its transform showing 1.5 and a trigger 1 unit ahead,
        // the trigger belongs at 3, not at the 2.5 its transform shows.
        p = c.body->syncedPosition + c.body->syncedRotation * p;
        r = glm::normalize(c.body->syncedRotation * r);
    } else {
        p = c.collider->WorldCenter();
        r = t.Rotation();
    }
    c.syncedVersion = t.WorldVersion();
    if (p == c.syncedPosition && r == c.syncedRotation) return;
    c.syncedPosition = p;
    c.syncedRotation = r;
    c.own->setWorldTransform(ToBt(p, r));
    _world->updateSingleAabb(c.own.get());
}

void PhysicsWorld::RestoreSimulatedPoses() {
    // Read before the transforms are written, because the writes raise the change count. Marking
    // the world in sync when it was not before would lose changes still waiting to be taken in.
    const bool inSync = InSync();
    for (auto& b : _registry->Bodies())
        b->RestoreSimulatedPose();
    // Putting the simulated poses back changes nothing Bullet has.
    if (inSync) MarkInSync();
}

void PhysicsWorld::ShowInterpolated(float alpha) {
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    const bool inSync = InSync();
    for (auto& entry : _registry->Bodies()) {
        BodyEntry& b = *entry;
        if (!b.rigidbody->Interpolates()) continue;
        Transform& t = b.GetTransform();
        // Someone wrote this transform after the last sync. That pose wins and is left for
        // SyncBody to take in.
        if (t.WorldVersion() != b.syncedVersion) continue;
        // At rest over the last step: the transform already holds the only pose there is.
        if (!b.shown && b.previousPosition == b.syncedPosition && b.previousRotation == b.syncedRotation)
            continue;
        // The shown pose trails the simulation by up to one step: from x = 1 to x = 2 with alpha
        // 0.25, the body is shown at 1.25.
        t.SetPositionAndRotation(glm::mix(b.previousPosition, b.syncedPosition, alpha),
                                 glm::slerp(b.previousRotation, b.syncedRotation, alpha));
        t.Position();
        // Storing the new version keeps SyncBody from taking the shown pose for a move made by
        // hand.
        b.syncedVersion = t.WorldVersion();
        b.shown = true;
    }
    // Neither does showing them: the bodies keep their simulated pose, and what rides on them (compound
    // parts, triggers) keeps its pose relative to the body. A world in sync before stays so.
    if (inSync) MarkInSync();
}

void PhysicsWorld::ApplyKinematicMoves() {
    for (auto& entry : _registry->Bodies()) {
        BodyEntry& b = *entry;
        if (!b.rigidbody->IsKinematic() || (!b.movePosition && !b.moveRotation)) continue;
        btTransform before = b.bullet->getWorldTransform();
        btTransform after = before;
        // A target may set only position or only rotation; the other part keeps its current value.
        if (b.movePosition) after.setOrigin(ToBt(*b.movePosition));
        if (b.moveRotation) after.setRotation(ToBt(*b.moveRotation));
        // Only the current pose changes: Bullet derives the push velocity from the previous one.
        b.bullet->setWorldTransform(after);
        // The body's motion in world space, applied to its triggers so that they are in place for
        // this step: if the body goes from x = 2 to 3, a trigger at 4 goes to 5. A rotation swings
        // them around the body.
        btTransform delta = after * before.inverse();
        for (ColliderEntry* c : b.triggers)
            if (c->ownInWorld) c->own->setWorldTransform(delta * c->own->getWorldTransform());
    }
}

void PhysicsWorld::WriteBack() {
    for (auto& entry : _registry->Bodies()) {
        BodyEntry& b = *entry;
        const btTransform& pose = b.bullet->getWorldTransform();
        bool moved = false;
        if (b.rigidbody->IsKinematic())
            moved = b.movePosition || b.moveRotation;
        else if (b.inBullet)
            // A body that fell asleep in this step still moved during it.
            moved = b.bullet->isActive() || ToVec3(pose.getOrigin()) != b.syncedPosition;
        // Leaving resting bodies unwritten keeps their transform versions unchanged, so the next
        // sync can skip them.
        if (!moved) continue;
        b.GetTransform().SetPositionAndRotation(ToVec3(pose.getOrigin()), ToQuat(pose.getRotation()));
        b.shown = false;
        // The entry must match the pose just written, or the next SyncBody would treat the
        // simulation's own result as a teleport.
        b.AgreeWithTransform();
        // A kinematic target lasts for one step; a body that should keep moving needs a new one
        // before the next.
        b.movePosition.reset();
        b.moveRotation.reset();
    }
}

void PhysicsWorld::Step(float dt) {
    if (_stepping) {
        Log::Error("A physics step can't start inside another step or its contact callbacks");
        return;
    }
    if (dt <= 0) return;
    _stepping = true;
    RestoreSimulatedPoses();
    SyncTransforms();
    for (auto& b : _registry->Bodies()) {
        // Damping is set up for a particular step length, so it is applied again only when dt
        // differs from the last one used for this body.
        if (b->dampingDt != dt) {
            BodyProperties::ApplyDamping(*b->bullet, *b->rigidbody, dt);
            b->dampingDt = dt;
        }
        // Saved before simulating: WriteBack then moves the synced pose on, and the two become the
        // ends that ShowInterpolated blends between. For a body that does not move they stay
        // equal.
        b->previousPosition = b->syncedPosition;
        b->previousRotation = b->syncedRotation;
    }
    ApplyKinematicMoves();
    // Zero sub-steps makes Bullet take exactly one step of dt, without banking time or
    // interpolating itself.
    _world->stepSimulation(dt, 0, dt);
    ++_steps;
    // Poses are written before contacts are delivered, so the callbacks see where objects are
    // after the step.
    WriteBack();
    _contacts->Gather(*_dispatcher);
    // Still "stepping" while the callbacks run: a step started from one would overwrite the pairs being
    // delivered.
    _contacts->Deliver();
    _stepping = false;
}

// ---- queries ----

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask,
                           QueryTriggerInteraction triggers) {
    // The list is sorted by distance, so its front is the nearest hit. On a miss, hit is left
    // untouched.
    auto hits = RaycastAll(ray, maxDistance, mask, triggers);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask,
                                                 QueryTriggerInteraction triggers) {
    // Written as a negation so that NaN is refused along with zero and negative distances. A
    // direction of zero length could not be normalized below.
    if (!(maxDistance > 0) || glm::length(ray.direction) == 0 || mask.IsEmpty()) return {};
    SyncTransforms();
    // An infinite maxDistance, the default, is cut to a finite length here; hit distances are
    // measured against this value.
    float length = std::min(maxDistance, kLongestRay);
    RayQuery q;
    q.mask = mask;
    q.triggers = triggers;
    q.length = length;
    q.from = ToBt(ray.origin);
    q.to = ToBt(ray.origin + glm::normalize(ray.direction) * length);
    q.all = true;
    _world->rayTest(q.from, q.to, q);
    // Bullet reports hits in no order of distance. Hits at equal distances keep the order in which
    // they were reported.
    std::stable_sort(q.hits.begin(), q.hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    // A member of a local object is not moved automatically on return, so without std::move the
    // list would be copied.
    return std::move(q.hits);
}

bool PhysicsWorld::CheckSphere(const Vec3& center, float radius, LayerMask mask,
                               QueryTriggerInteraction triggers) {
    return !SphereTest(center, radius, mask, triggers, true).empty();
}

std::vector<Ref<Collider>> PhysicsWorld::OverlapSphere(const Vec3& center, float radius, LayerMask mask,
                                                       QueryTriggerInteraction triggers) {
    return SphereTest(center, radius, mask, triggers, false);
}

std::vector<Ref<Collider>> PhysicsWorld::SphereTest(const Vec3& center, float radius, LayerMask mask,
                                                    QueryTriggerInteraction triggers, bool firstOnly) {
    if (mask.IsEmpty()) return {};
    SyncTransforms();
    // A zero or negative radius becomes 0.0001, so the query then works almost as a point test.
    btSphereShape shape(std::max(radius, 1e-4f));
    // The probe is not added to the world. It lives on the stack with its shape, and both are
    // needed only until contactTest returns.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(ToBt(center, Quat(1, 0, 0, 0)));
    SphereQuery q;
    q.probe = &probe;
    q.mask = mask;
    q.triggers = triggers;
    q.firstOnly = firstOnly;
    _world->contactTest(&probe, q);
    return std::move(q.found);
}

} // namespace engine
