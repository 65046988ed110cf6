#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <btBulletDynamicsCommon.h>

#include "engine/core/ComponentCast.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactReporter.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSubsystem.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using bullet::ToBt;
using bullet::ToQuat;
using bullet::ToVec3;

namespace {

constexpr int kOwnObject = 1;  // user index of a collider's own collision object
constexpr int kBodyObject = 2; // user index of a Rigidbody's btRigidBody
// Bullet needs a finite ray; nothing in a scene is this far away.
constexpr float kLongestRay = 1e5f;
// A recorded transform version that no transform has: the next sync looks at the pose again.
constexpr std::uint64_t kUnsynced = std::numeric_limits<std::uint64_t>::max();

struct Side {
    const Rigidbody* body = nullptr;
    bool trigger = false;
    bool dynamic = false;
};

Side Describe(const btCollisionObject* o) {
    Side s;
    if (o->getUserIndex() == kBodyObject) {
        s.body = static_cast<const Rigidbody*>(o->getUserPointer());
    } else if (o->getUserIndex() == kOwnObject) {
        auto* c = static_cast<const Collider*>(o->getUserPointer());
        s.body = c->AttachedRigidbody();
        s.trigger = c->IsTrigger();
    }
    s.dynamic = s.body && !s.body->IsKinematic();
    return s;
}

struct LayerFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        return PhysicsWorld::PairWanted(static_cast<const btCollisionObject*>(p0->m_clientObject),
                                        static_cast<const btCollisionObject*>(p1->m_clientObject));
    }
};

int GroupOf(int layer) {
    return static_cast<int>(1u << layer);
}
int MaskOf(int layer) {
    return static_cast<int>(Physics::CollisionMaskOf(layer).value);
}

bool Settled(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->Parent())
        if (!o->ActiveInHierarchy()) return false;
    return true;
}

Vec3 AbsScale(const Transform& t) {
    return glm::abs(t.LossyScale());
}

// Whether a query on `mask` with `triggers` may report this collider.
bool Accepts(const Collider& c, LayerMask mask, QueryTriggerInteraction triggers) {
    if (c.IsTrigger() && triggers == QueryTriggerInteraction::Ignore) return false;
    return mask.Contains(c.GetObject().Layer());
}

bool MayAccept(const btCollisionObject* o, LayerMask mask, QueryTriggerInteraction triggers) {
    if (o->getUserIndex() == kOwnObject)
        return Accepts(*static_cast<const Collider*>(o->getUserPointer()), mask, triggers);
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

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return MayAccept(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, triggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = PhysicsWorld::ColliderOf(r.m_collisionObject, child);
        if (!c || !Accepts(*c, mask, triggers)) return m_closestHitFraction;
        RaycastHit hit;
        hit.point = ToVec3(from.lerp(to, r.m_hitFraction));
        btVector3 n = normalInWorldSpace
                          ? r.m_hitNormalLocal
                          : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        hit.normal = n.fuzzyZero() ? Vec3(0) : glm::normalize(ToVec3(n));
        hit.distance = r.m_hitFraction * length;
        hit.collider = c;
        hit.rigidbody = c->AttachedRigidbody();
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
        if (firstOnly && !found.empty()) return false;
        return MayAccept(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, triggers);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        if (cp.getDistance() > 0) return 0;
        bool probeFirst = w0->getCollisionObject() == probe;
        const btCollisionObject* other = probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
        Collider* c = PhysicsWorld::ColliderOf(other, probeFirst ? index1 : index0);
        if (!c || !Accepts(*c, mask, triggers)) return 0;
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
    _world->getDispatchInfo().m_deterministicOverlappingPairs = true;
    // Only awake objects get their bounds refreshed in each step: sleeping bodies and static colliders
    // stay where they are, and whatever moves them by hand (SyncTransforms) updates their bounds itself.
    _world->setForceUpdateAllAabbs(false);
    _world->getSolverInfo().m_numIterations = kSolverIterations;
    _filter = std::make_unique<LayerFilter>();
    _world->getPairCache()->setOverlapFilterCallback(_filter.get());
    _contacts = std::make_unique<ContactReporter>();
    _layerToken = SceneObject::onLayerChanged.SubscribeUnowned([this](SceneObject& o) { OnLayerChanged(o); });
    _matrixToken = Physics::onLayerCollisionsChanged.SubscribeUnowned([this] { RefilterAll(); });
    Runtime::Current().GetOrAddSubsystem<PhysicsSubsystem>();
}

PhysicsWorld::~PhysicsWorld() {
    SceneObject::onLayerChanged.Unsubscribe(_layerToken);
    Physics::onLayerCollisionsChanged.Unsubscribe(_matrixToken);
    // Whatever is still registered (a scene torn down without hooks) is let go, never left pointing here.
    for (Collider* c : _colliders) {
        RemoveOwn(*c);
        c->_world = nullptr;
        c->_body = nullptr;
    }
    for (Rigidbody* b : _bodies) {
        RemoveFromBullet(*b);
        b->_body->setCollisionShape(b->_placeholder.get());
        b->_compound.reset();
        b->_direct = nullptr;
        b->_solids.clear();
        b->_triggers.clear();
        b->_world = nullptr;
    }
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
    for (Rigidbody* b : _bodies) {
        b->ApplyGravityFlag();
        b->WakeUp();
    }
}

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object, int childIndex) {
    if (!object) return nullptr;
    if (object->getUserIndex() == kOwnObject) return static_cast<Collider*>(object->getUserPointer());
    if (object->getUserIndex() == kBodyObject)
        return static_cast<Rigidbody*>(object->getUserPointer())->ColliderAtChild(childIndex);
    return nullptr;
}

bool PhysicsWorld::IsCompound(const btCollisionObject* object) {
    return object->getUserIndex() == kBodyObject &&
           static_cast<const Rigidbody*>(object->getUserPointer())->_compound != nullptr;
}

bool PhysicsWorld::PairWanted(const btCollisionObject* a, const btCollisionObject* b) {
    Side sa = Describe(a), sb = Describe(b);
    if (sa.body && sa.body == sb.body) return false;
    if (!sa.body && !sb.body) return false;
    if (sa.trigger || sb.trigger) return true;
    return sa.dynamic || sb.dynamic;
}

// ---- registration ----

void PhysicsWorld::Add(Collider& c) {
    if (c._world == this) return;
    if (c._world) c._world->Remove(c);
    c._world = this;
    _colliders.push_back(&c);
    Attach(c);
}

void PhysicsWorld::Remove(Collider& c) {
    if (c._world != this) return;
    Detach(c);
    std::erase(_colliders, &c);
    c._world = nullptr;
}

void PhysicsWorld::Reattach(Collider& c) {
    Detach(c);
    Attach(c);
}

Rigidbody* PhysicsWorld::FindBodyFor(const Collider& c) const {
    for (const SceneObject* o = &c.GetObject(); o; o = o->Parent())
        for (auto& comp : o->Components())
            if (auto* b = ComponentCast::To<Rigidbody>(comp.get()); b && b->IsAlive() && b->_world == this)
                return b;
    return nullptr;
}

void PhysicsWorld::Attach(Collider& c) {
    Touch();
    c._body = nullptr;
    // While an ancestor is switching off, the collider's own disable follows at once; nothing to build.
    if (!Settled(c.GetObject())) return;
    Vec3 scale = AbsScale(c.GetTransform());
    if (!c._shape || scale != c._builtScale) {
        c._shape = c.MakeShape(scale);
        c._builtScale = scale;
    }
    Rigidbody* body = FindBodyFor(c);
    c._body = body;
    if (body && !c._isTrigger) {
        body->_solids.push_back(&c);
        RebuildShape(*body);
        return;
    }
    if (body) body->_triggers.push_back(&c);
    if (!c._own) c._own = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *c._own;
    o.setCollisionShape(c._shape.get());
    o.setUserPointer(&c);
    o.setUserIndex(kOwnObject);
    int flags = c._isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
    // A trigger riding on a body is moved with it and must never fall asleep on its own. A static collider
    // sleeps for good, as Bullet's own static bodies do: a pair of it and a sleeping body is then skipped
    // by the narrowphase and the islands, instead of testing every settled body against the ground in each
    // step. Whatever moves or wakes (a body, a kinematic mover) keeps its pairs with it tested.
    flags |= body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    o.setCollisionFlags(flags);
    o.forceActivationState(body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    c._syncedPosition = c.WorldCenter();
    c._syncedRotation = c.GetTransform().Rotation();
    c._syncedVersion = kUnsynced;
    o.setWorldTransform(ToBt(c._syncedPosition, c._syncedRotation));
    o.setInterpolationWorldTransform(o.getWorldTransform());
    AddOwn(c);
}

void PhysicsWorld::Detach(Collider& c) {
    Touch();
    RemoveOwn(c);
    if (Rigidbody* body = c._body) {
        c._body = nullptr;
        std::erase(body->_triggers, &c);
        auto it = std::find(body->_solids.begin(), body->_solids.end(), &c);
        if (it != body->_solids.end()) {
            body->_solids.erase(it);
            RebuildShape(*body);
        }
    }
}

void PhysicsWorld::AddOwn(Collider& c) {
    if (c._ownInWorld || !c._own) return;
    int layer = c.GetObject().Layer();
    _world->addCollisionObject(c._own.get(), GroupOf(layer), MaskOf(layer));
    c._ownInWorld = true;
}

void PhysicsWorld::RemoveOwn(Collider& c) {
    if (!c._ownInWorld) return;
    _world->removeCollisionObject(c._own.get());
    c._ownInWorld = false;
}

void PhysicsWorld::Add(Rigidbody& b) {
    if (b._world == this) return;
    if (b._world) b._world->Remove(b);
    b._world = this;
    _bodies.push_back(&b);
    Transform& t = b.GetTransform();
    b.SetSimulatedPose(t.Position(), t.Rotation());
    btTransform pose = ToBt(b._syncedPosition, b._syncedRotation);
    b._body->setWorldTransform(pose);
    b._body->setInterpolationWorldTransform(pose);
    b._body->clearForces();
    b._movePosition.reset();
    b._moveRotation.reset();
    b.ApplyGravityFlag();
    RebuildShape(b);
    AddToBullet(b);
    // Live colliders below that now have this as their nearest body move over to it.
    for (Collider* c : b.GetObject().GetComponentsInChildren<Collider>())
        if (c->_world == this && c->_body != &b && FindBodyFor(*c) == &b) Reattach(*c);
}

void PhysicsWorld::Remove(Rigidbody& b) {
    if (b._world != this) return;
    // Out of the world, the transform is the body's pose again: the simulated one, not a shown one.
    Restore(b);
    RemoveFromBullet(b);
    std::vector<Collider*> attached = b._solids;
    attached.insert(attached.end(), b._triggers.begin(), b._triggers.end());
    b._solids.clear();
    b._triggers.clear();
    for (Collider* c : attached) {
        RemoveOwn(*c);
        c->_body = nullptr;
    }
    b._body->setCollisionShape(b._placeholder.get());
    b._compound.reset();
    b._direct = nullptr;
    std::erase(_bodies, &b);
    b._world = nullptr;
    Touch();
    // Its colliders fall back to an ancestor's body, or stand still as static colliders.
    for (Collider* c : attached)
        Attach(*c);
}

void PhysicsWorld::Forget(Collider& c) {
    RemoveOwn(c);
    if (Rigidbody* body = c._body) {
        std::erase(body->_triggers, &c);
        if (std::find(body->_solids.begin(), body->_solids.end(), &c) != body->_solids.end()) {
            // The body's shape refers to this collider's shape; it stands as a speck until rebuilt.
            RemoveFromBullet(*body);
            std::erase(body->_solids, &c);
            body->_body->setCollisionShape(body->_placeholder.get());
            body->_compound.reset();
            body->_direct = nullptr;
        }
    }
    c._body = nullptr;
    std::erase(_colliders, &c);
    c._world = nullptr;
}

void PhysicsWorld::Forget(Rigidbody& b) {
    RemoveFromBullet(b);
    for (Collider* c : b._solids)
        c->_body = nullptr;
    for (Collider* c : b._triggers) {
        RemoveOwn(*c);
        c->_body = nullptr;
    }
    b._solids.clear();
    b._triggers.clear();
    b._body->setCollisionShape(b._placeholder.get());
    b._compound.reset();
    b._direct = nullptr;
    std::erase(_bodies, &b);
    b._world = nullptr;
    Touch();
}

void PhysicsWorld::AddToBullet(Rigidbody& b) {
    if (b._inBullet) return;
    bool solid = !b._solids.empty();
    int layer = b.GetObject().Layer();
    _world->addRigidBody(b._body.get(), solid ? GroupOf(layer) : 0, solid ? MaskOf(layer) : 0);
    b._inBullet = true;
}

void PhysicsWorld::RemoveFromBullet(Rigidbody& b) {
    if (!b._inBullet) return;
    _world->removeRigidBody(b._body.get());
    b._inBullet = false;
}

void PhysicsWorld::Readd(Rigidbody& b) {
    if (b._world != this) return;
    Touch();
    RemoveFromBullet(b);
    AddToBullet(b);
    for (Collider* c : b._triggers) {
        RemoveOwn(*c);
        AddOwn(*c);
    }
}

namespace {
btTransform LocalPose(const Rigidbody& body, const Collider& c, Vec3& position, Quat& rotation) {
    const Transform& bt = body.GetTransform();
    Quat inv = glm::inverse(bt.Rotation());
    position = inv * (c.WorldCenter() - bt.Position());
    rotation = glm::normalize(inv * c.GetTransform().Rotation());
    return ToBt(position, rotation);
}
} // namespace

void PhysicsWorld::RebuildShape(Rigidbody& b) {
    bool wasIn = b._inBullet;
    // Out of the broadphase while the shape changes: its pairs and cached contact algorithms go with it.
    RemoveFromBullet(b);
    std::unique_ptr<btCompoundShape> old = std::move(b._compound);
    b._direct = nullptr;
    if (b._solids.empty()) {
        b._body->setCollisionShape(b._placeholder.get());
    } else if (b._solids.size() == 1 && &b._solids[0]->GetObject() == &b.GetObject() &&
               b._solids[0]->Center() == Vec3(0)) {
        // One collider at the body's origin is the body's shape itself: no compound to walk in every test.
        b._direct = b._solids[0];
        b._body->setCollisionShape(b._direct->_shape.get());
    } else {
        auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(b._solids.size()));
        for (Collider* c : b._solids) {
            compound->addChildShape(LocalPose(b, *c, c->_syncedPosition, c->_syncedRotation),
                                    c->_shape.get());
            c->_syncedVersion = kUnsynced;
        }
        b._body->setCollisionShape(compound.get());
        b._compound = std::move(compound);
    }
    b.ApplyMassAndType();
    if (wasIn) AddToBullet(b);
    Touch();
}

// ---- layers ----

void PhysicsWorld::OnLayerChanged(SceneObject& object) {
    if (object.GetScene() != &_scene) return;
    for (Collider* c : object.GetComponents<Collider>())
        if (c->_world == this && c->_ownInWorld) {
            RemoveOwn(*c);
            AddOwn(*c);
        }
    for (Rigidbody* b : object.GetComponents<Rigidbody>())
        if (b->_world == this && b->_inBullet) {
            RemoveFromBullet(*b);
            AddToBullet(*b);
        }
}

void PhysicsWorld::RefilterAll() {
    for (Rigidbody* b : _bodies)
        if (b->_inBullet) {
            RemoveFromBullet(*b);
            AddToBullet(*b);
        }
    for (Collider* c : _colliders)
        if (c->_ownInWorld) {
            RemoveOwn(*c);
            AddOwn(*c);
        }
}

// ---- stepping ----

void PhysicsWorld::MigrateStrays() {
    // Objects moved to another scene (kept between scenes) belong to that scene's world.
    std::vector<Collider*> strayColliders;
    for (Collider* c : _colliders)
        if (c->GetObject().GetScene() != &_scene) strayColliders.push_back(c);
    std::vector<Rigidbody*> strayBodies;
    for (Rigidbody* b : _bodies)
        if (b->GetObject().GetScene() != &_scene) strayBodies.push_back(b);
    for (Rigidbody* b : strayBodies) {
        Remove(*b);
        if (b->GetObject().GetScene()) Of(b->GetObject()).Add(*b);
    }
    for (Collider* c : strayColliders) {
        Remove(*c);
        if (c->GetObject().GetScene()) Of(c->GetObject()).Add(*c);
    }
}

void PhysicsWorld::SyncTransforms() {
    // Nothing moved anywhere and nothing joined or left since the last sync: every query of a step after the
    // first one (and the step after queries) costs one comparison.
    if (_syncedChangeCount == Transform::ChangeCount()) return;
    ++_syncs;
    MigrateStrays();
    for (std::size_t i = 0; i < _colliders.size(); ++i) {
        Collider* c = _colliders[i];
        if (c->_shape && c->GetTransform().WorldVersion() != c->_syncedVersion &&
            AbsScale(c->GetTransform()) != c->_builtScale)
            Reattach(*c);
    }
    for (Rigidbody* b : _bodies) {
        Transform& t = b->GetTransform();
        if (t.WorldVersion() != b->_syncedVersion) {
            // Whatever the transform showed before, it holds what someone wrote now.
            b->_shown = false;
            Vec3 p = t.Position();
            Quat r = t.Rotation();
            if (p != b->_syncedPosition || r != b->_syncedRotation) {
                // Moved by hand: a teleport, velocity kept, nothing to interpolate from.
                btTransform pose = ToBt(p, r);
                b->_body->setWorldTransform(pose);
                b->_body->setInterpolationWorldTransform(pose);
                b->SetSimulatedPose(p, r);
                b->WakeUp();
                if (b->_inBullet) _world->updateSingleAabb(b->_body.get());
            }
            b->_syncedVersion = t.WorldVersion();
        }
        if (b->_compound) {
            bool changed = false;
            for (int i = 0; i < static_cast<int>(b->_solids.size()); ++i) {
                Collider* c = b->_solids[i];
                // The pose relative to the body changes only with the child's world pose, whose version
                // follows every ancestor's change too, the body's object included.
                const std::uint64_t version = c->GetTransform().WorldVersion();
                if (version == c->_syncedVersion) continue;
                Vec3 lp;
                Quat lr;
                btTransform local = LocalPose(*b, *c, lp, lr);
                c->_syncedVersion = c->GetTransform().WorldVersion();
                if (lp == c->_syncedPosition && lr == c->_syncedRotation) continue;
                c->_syncedPosition = lp;
                c->_syncedRotation = lr;
                b->_compound->updateChildTransform(i, local, false);
                changed = true;
            }
            if (changed) {
                b->_compound->recalculateLocalAabb();
                if (b->_inBullet) _world->updateSingleAabb(b->_body.get());
            }
        }
    }
    for (Collider* c : _colliders) {
        if (!c->_ownInWorld) continue;
        const Transform& t = c->GetTransform();
        if (t.WorldVersion() == c->_syncedVersion) continue;
        Vec3 p;
        Quat r;
        if (c->_body && c->_body->_shown) {
            // A trigger riding on a body that shows an interpolated pose sits where the simulated body puts
            // it.
            LocalPose(*c->_body, *c, p, r);
            p = c->_body->_syncedPosition + c->_body->_syncedRotation * p;
            r = glm::normalize(c->_body->_syncedRotation * r);
        } else {
            p = c->WorldCenter();
            r = t.Rotation();
        }
        c->_syncedVersion = t.WorldVersion();
        if (p == c->_syncedPosition && r == c->_syncedRotation) continue;
        c->_syncedPosition = p;
        c->_syncedRotation = r;
        c->_own->setWorldTransform(ToBt(p, r));
        _world->updateSingleAabb(c->_own.get());
    }
    _syncedChangeCount = Transform::ChangeCount();
}

void PhysicsWorld::RestoreSimulatedPoses() {
    const bool inSync = _syncedChangeCount == Transform::ChangeCount();
    for (Rigidbody* b : _bodies)
        Restore(*b);
    // Putting the simulated poses back changes nothing Bullet has.
    if (inSync) _syncedChangeCount = Transform::ChangeCount();
}

void PhysicsWorld::Restore(Rigidbody& b) {
    if (!b._shown) return;
    b._shown = false;
    Transform& t = b.GetTransform();
    // Moved by hand since it was shown: the next sync teleports the body there.
    if (t.WorldVersion() != b._syncedVersion) return;
    t.SetPositionAndRotation(b._syncedPosition, b._syncedRotation);
    b.AgreeWithTransform();
}

void PhysicsWorld::ShowInterpolated(float alpha) {
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    const bool inSync = _syncedChangeCount == Transform::ChangeCount();
    for (Rigidbody* b : _bodies) {
        if (!b->Interpolates()) continue;
        Transform& t = b->GetTransform();
        if (t.WorldVersion() != b->_syncedVersion) continue;
        // At rest over the last step: the transform already holds the only pose there is.
        if (!b->_shown && b->_previousPosition == b->_syncedPosition &&
            b->_previousRotation == b->_syncedRotation)
            continue;
        t.SetPositionAndRotation(glm::mix(b->_previousPosition, b->_syncedPosition, alpha),
                                 glm::slerp(b->_previousRotation, b->_syncedRotation, alpha));
        t.Position();
        b->_syncedVersion = t.WorldVersion();
        b->_shown = true;
    }
    // Neither does showing them: the bodies keep their simulated pose, and what rides on them (compound
    // parts, triggers) keeps its pose relative to the body. A world in sync before stays so.
    if (inSync) _syncedChangeCount = Transform::ChangeCount();
}

void PhysicsWorld::ApplyKinematicMoves() {
    for (Rigidbody* b : _bodies) {
        if (!b->_isKinematic || (!b->_movePosition && !b->_moveRotation)) continue;
        btTransform before = b->_body->getWorldTransform();
        btTransform after = before;
        if (b->_movePosition) after.setOrigin(ToBt(*b->_movePosition));
        if (b->_moveRotation) after.setRotation(ToBt(*b->_moveRotation));
        // Only the current pose changes: Bullet derives the push velocity from the previous one.
        b->_body->setWorldTransform(after);
        btTransform delta = after * before.inverse();
        for (Collider* c : b->_triggers)
            if (c->_ownInWorld) c->_own->setWorldTransform(delta * c->_own->getWorldTransform());
    }
}

void PhysicsWorld::WriteBack() {
    for (Rigidbody* b : _bodies) {
        const btTransform& pose = b->_body->getWorldTransform();
        bool moved = false;
        if (b->_isKinematic)
            moved = b->_movePosition || b->_moveRotation;
        else if (b->_inBullet)
            // A body that fell asleep in this step still moved during it.
            moved = b->_body->isActive() || ToVec3(pose.getOrigin()) != b->_syncedPosition;
        if (!moved) continue;
        b->GetTransform().SetPositionAndRotation(ToVec3(pose.getOrigin()), ToQuat(pose.getRotation()));
        b->_shown = false;
        b->AgreeWithTransform();
        b->_movePosition.reset();
        b->_moveRotation.reset();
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
    for (Rigidbody* b : _bodies) {
        b->ApplyDamping(dt);
        b->_previousPosition = b->_syncedPosition;
        b->_previousRotation = b->_syncedRotation;
    }
    ApplyKinematicMoves();
    _world->stepSimulation(dt, 0, dt);
    ++_steps;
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
    auto hits = RaycastAll(ray, maxDistance, mask, triggers);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask,
                                                 QueryTriggerInteraction triggers) {
    if (!(maxDistance > 0) || glm::length(ray.direction) == 0 || mask.IsEmpty()) return {};
    SyncTransforms();
    float length = std::min(maxDistance, kLongestRay);
    RayQuery q;
    q.mask = mask;
    q.triggers = triggers;
    q.length = length;
    q.from = ToBt(ray.origin);
    q.to = ToBt(ray.origin + glm::normalize(ray.direction) * length);
    q.all = true;
    _world->rayTest(q.from, q.to, q);
    std::stable_sort(q.hits.begin(), q.hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return std::move(q.hits);
}

bool PhysicsWorld::CheckSphere(const Vec3& center, float radius, LayerMask mask,
                               QueryTriggerInteraction triggers) {
    if (mask.IsEmpty()) return false;
    SyncTransforms();
    btSphereShape shape(std::max(radius, 1e-4f));
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(ToBt(center, Quat(1, 0, 0, 0)));
    SphereQuery q;
    q.probe = &probe;
    q.mask = mask;
    q.triggers = triggers;
    q.firstOnly = true;
    _world->contactTest(&probe, q);
    return !q.found.empty();
}

std::vector<Ref<Collider>> PhysicsWorld::OverlapSphere(const Vec3& center, float radius, LayerMask mask,
                                                       QueryTriggerInteraction triggers) {
    if (mask.IsEmpty()) return {};
    SyncTransforms();
    btSphereShape shape(std::max(radius, 1e-4f));
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(ToBt(center, Quat(1, 0, 0, 0)));
    SphereQuery q;
    q.probe = &probe;
    q.mask = mask;
    q.triggers = triggers;
    _world->contactTest(&probe, q);
    return std::move(q.found);
}

} // namespace engine
