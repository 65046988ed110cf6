#include "engine/physics/PhysicsRegistry.h"

#include <algorithm>
#include <limits>

#include <btBulletDynamicsCommon.h>

#include "engine/core/ComponentCast.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BodyEntry.h"
#include "engine/physics/BodyProperties.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderEntry.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using bullet::ToBt;

namespace {

// A recorded transform version that no transform has: the next sync looks at the pose again.
constexpr std::uint64_t kUnsynced = std::numeric_limits<std::uint64_t>::max();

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

} // namespace

PhysicsRegistry::PhysicsRegistry(PhysicsWorld& world, btDiscreteDynamicsWorld& bullet)
    : _world(world), _bullet(bullet) {}

PhysicsRegistry::~PhysicsRegistry() {
    for (auto& c : _colliders) {
        RemoveOwn(*c);
        c->body = nullptr;
    }
    for (auto& b : _bodies) {
        RemoveFromBullet(*b);
        b->DropShape();
    }
    _bodies.clear();
    _colliders.clear();
}

// ---- colliders ----

void PhysicsRegistry::Add(Collider& c, ColliderEntry*& handle) {
    if (handle && handle->registry == this) return;
    if (handle) handle->registry->Remove(*handle);
    _colliders.push_back(std::make_unique<ColliderEntry>(*this, c, handle));
    Attach(*_colliders.back());
}

void PhysicsRegistry::Remove(ColliderEntry& c) {
    Detach(c);
    Erase(c);
}

void PhysicsRegistry::Reattach(ColliderEntry& c) {
    Detach(c);
    Attach(c);
}

void PhysicsRegistry::Forget(ColliderEntry& c) {
    RemoveOwn(c);
    if (BodyEntry* body = c.body) {
        std::erase(body->triggers, &c);
        if (std::find(body->solidEntries.begin(), body->solidEntries.end(), &c) != body->solidEntries.end()) {
            // The body's shape refers to this collider's shape; it stands as a speck until rebuilt.
            RemoveFromBullet(*body);
            body->RemoveSolid(c);
            body->DropShape();
        }
    }
    c.body = nullptr;
    Erase(c);
}

BodyEntry* PhysicsRegistry::FindBodyFor(const Collider& c) const {
    for (const SceneObject* o = &c.GetObject(); o; o = o->Parent())
        for (auto& comp : o->Components())
            if (auto* b = ComponentCast::To<Rigidbody>(comp.get()); b && b->IsAlive()) {
                BodyEntry* entry = b->Entry();
                if (entry && entry->registry == this) return entry;
            }
    return nullptr;
}

void PhysicsRegistry::Attach(ColliderEntry& c) {
    _changed = true;
    c.body = nullptr;
    const Collider& collider = *c.collider;
    // While an ancestor is switching off, the collider's own disable follows at once; nothing to build.
    if (!Settled(collider.GetObject())) return;
    Vec3 scale = c.CurrentScale();
    if (!c.shape || scale != c.builtScale) {
        c.shape = collider.BuildShape(scale);
        c.builtScale = scale;
    }
    BodyEntry* body = FindBodyFor(collider);
    c.body = body;
    if (body && !collider.IsTrigger()) {
        body->AddSolid(c);
        RebuildShape(*body);
        return;
    }
    if (body) body->triggers.push_back(&c);
    if (!c.own) c.own = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *c.own;
    o.setCollisionShape(c.shape.get());
    o.setUserPointer(&c);
    o.setUserIndex(ColliderEntry::kUserIndex);
    int flags = collider.IsTrigger() ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
    // A trigger riding on a body is moved with it and must never fall asleep on its own. A static collider
    // sleeps for good, as Bullet's own static bodies do: a pair of it and a sleeping body is then skipped
    // by the narrowphase and the islands, instead of testing every settled body against the ground in each
    // step. Whatever moves or wakes (a body, a kinematic mover) keeps its pairs with it tested.
    flags |= body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    o.setCollisionFlags(flags);
    o.forceActivationState(body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    c.syncedPosition = collider.WorldCenter();
    c.syncedRotation = collider.GetTransform().Rotation();
    c.syncedVersion = kUnsynced;
    o.setWorldTransform(ToBt(c.syncedPosition, c.syncedRotation));
    o.setInterpolationWorldTransform(o.getWorldTransform());
    AddOwn(c);
}

void PhysicsRegistry::Detach(ColliderEntry& c) {
    _changed = true;
    RemoveOwn(c);
    if (BodyEntry* body = c.body) {
        c.body = nullptr;
        std::erase(body->triggers, &c);
        if (body->RemoveSolid(c)) RebuildShape(*body);
    }
}

void PhysicsRegistry::AddOwn(ColliderEntry& c) {
    if (c.ownInWorld || !c.own) return;
    int layer = c.collider->GetObject().Layer();
    _bullet.addCollisionObject(c.own.get(), GroupOf(layer), MaskOf(layer));
    c.ownInWorld = true;
}

void PhysicsRegistry::RemoveOwn(ColliderEntry& c) {
    if (!c.ownInWorld) return;
    _bullet.removeCollisionObject(c.own.get());
    c.ownInWorld = false;
}

void PhysicsRegistry::Erase(ColliderEntry& c) {
    std::erase_if(_colliders, [&c](const std::unique_ptr<ColliderEntry>& e) { return e.get() == &c; });
}

// ---- bodies ----

void PhysicsRegistry::Add(Rigidbody& b, btRigidBody& bullet, btCollisionShape& placeholder,
                          BodyEntry*& handle) {
    if (handle && handle->registry == this) return;
    if (handle) handle->registry->Remove(*handle);
    _bodies.push_back(std::make_unique<BodyEntry>(*this, b, bullet, placeholder, handle));
    BodyEntry& e = *_bodies.back();
    Transform& t = b.GetTransform();
    e.SetSimulatedPose(t.Position(), t.Rotation());
    btTransform pose = ToBt(e.syncedPosition, e.syncedRotation);
    bullet.setWorldTransform(pose);
    bullet.setInterpolationWorldTransform(pose);
    bullet.clearForces();
    BodyProperties::ApplyGravity(bullet, b, _world.Gravity());
    RebuildShape(e);
    AddToBullet(e);
    // Live colliders below that now have this as their nearest body move over to it.
    for (Collider* c : b.GetObject().GetComponentsInChildren<Collider>())
        if (ColliderEntry* ce = c->Entry();
            ce && ce->registry == this && ce->body != &e && FindBodyFor(*c) == &e)
            Reattach(*ce);
}

void PhysicsRegistry::Remove(BodyEntry& b) {
    // Out of the world, the transform is the body's pose again: the simulated one, not a shown one.
    b.RestoreSimulatedPose();
    RemoveFromBullet(b);
    std::vector<ColliderEntry*> attached = b.solidEntries;
    attached.insert(attached.end(), b.triggers.begin(), b.triggers.end());
    for (ColliderEntry* c : attached) {
        RemoveOwn(*c);
        c->body = nullptr;
    }
    b.DropShape();
    Erase(b);
    _changed = true;
    // Its colliders fall back to an ancestor's body, or stand still as static colliders.
    for (ColliderEntry* c : attached)
        Attach(*c);
}

void PhysicsRegistry::Forget(BodyEntry& b) {
    RemoveFromBullet(b);
    for (ColliderEntry* c : b.solidEntries)
        c->body = nullptr;
    for (ColliderEntry* c : b.triggers) {
        RemoveOwn(*c);
        c->body = nullptr;
    }
    b.DropShape();
    Erase(b);
    _changed = true;
}

void PhysicsRegistry::Readd(BodyEntry& b) {
    _changed = true;
    RemoveFromBullet(b);
    AddToBullet(b);
    for (ColliderEntry* c : b.triggers) {
        RemoveOwn(*c);
        AddOwn(*c);
    }
}

void PhysicsRegistry::AddToBullet(BodyEntry& b) {
    if (b.inBullet) return;
    bool solid = !b.solidEntries.empty();
    int layer = b.rigidbody->GetObject().Layer();
    _bullet.addRigidBody(b.bullet, solid ? GroupOf(layer) : 0, solid ? MaskOf(layer) : 0);
    b.inBullet = true;
}

void PhysicsRegistry::RemoveFromBullet(BodyEntry& b) {
    if (!b.inBullet) return;
    _bullet.removeRigidBody(b.bullet);
    b.inBullet = false;
}

void PhysicsRegistry::RebuildShape(BodyEntry& b) {
    bool wasIn = b.inBullet;
    // Out of the broadphase while the shape changes: its pairs and cached contact algorithms go with it.
    RemoveFromBullet(b);
    std::unique_ptr<btCompoundShape> old = std::move(b.compound);
    if (b.solidEntries.empty()) {
        b.bullet->setCollisionShape(b.placeholder);
    } else if (b.solids.size() == 1 && &b.solids[0]->GetObject() == &b.rigidbody->GetObject() &&
               b.solids[0]->Center() == Vec3(0)) {
        // One collider at the body's origin is the body's shape itself: no compound to walk in every test.
        b.bullet->setCollisionShape(b.solidEntries[0]->shape.get());
    } else {
        auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(b.solidEntries.size()));
        for (ColliderEntry* c : b.solidEntries) {
            compound->addChildShape(b.LocalPose(*c, c->syncedPosition, c->syncedRotation), c->shape.get());
            c->syncedVersion = kUnsynced;
        }
        b.bullet->setCollisionShape(compound.get());
        b.compound = std::move(compound);
    }
    BodyProperties::ApplyMassAndType(*b.bullet, *b.placeholder, *b.rigidbody, _world.Gravity());
    if (wasIn) AddToBullet(b);
    _changed = true;
}

void PhysicsRegistry::Erase(BodyEntry& b) {
    std::erase_if(_bodies, [&b](const std::unique_ptr<BodyEntry>& e) { return e.get() == &b; });
}

// ---- layers ----

void PhysicsRegistry::Refilter(BodyEntry& b) {
    if (!b.inBullet) return;
    RemoveFromBullet(b);
    AddToBullet(b);
}

void PhysicsRegistry::Refilter(ColliderEntry& c) {
    if (!c.ownInWorld) return;
    RemoveOwn(c);
    AddOwn(c);
}

void PhysicsRegistry::Refilter(SceneObject& object) {
    for (Collider* c : object.GetComponents<Collider>())
        if (ColliderEntry* e = c->Entry(); e && e->registry == this) Refilter(*e);
    for (Rigidbody* b : object.GetComponents<Rigidbody>())
        if (BodyEntry* e = b->Entry(); e && e->registry == this) Refilter(*e);
}

void PhysicsRegistry::RefilterAll() {
    for (auto& b : _bodies)
        Refilter(*b);
    for (auto& c : _colliders)
        Refilter(*c);
}

// ---- scenes ----

void PhysicsRegistry::MigrateStrays() {
    const Scene* scene = &_world.GetScene();
    std::vector<ColliderEntry*> strayColliders;
    for (auto& c : _colliders)
        if (c->collider->GetObject().GetScene() != scene) strayColliders.push_back(c.get());
    std::vector<BodyEntry*> strayBodies;
    for (auto& b : _bodies)
        if (b->rigidbody->GetObject().GetScene() != scene) strayBodies.push_back(b.get());
    for (BodyEntry* b : strayBodies) {
        Rigidbody& body = *b->rigidbody;
        btRigidBody& bullet = *b->bullet;
        btCollisionShape& placeholder = *b->placeholder;
        BodyEntry*& handle = *b->handle;
        Remove(*b);
        if (body.GetObject().GetScene())
            PhysicsWorld::Of(body.GetObject()).Registry().Add(body, bullet, placeholder, handle);
    }
    for (ColliderEntry* c : strayColliders) {
        Collider& collider = *c->collider;
        ColliderEntry*& handle = *c->handle;
        Remove(*c);
        if (collider.GetObject().GetScene())
            PhysicsWorld::Of(collider.GetObject()).Registry().Add(collider, handle);
    }
}

} // namespace engine
