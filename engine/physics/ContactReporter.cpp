#include "engine/physics/ContactReporter.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {
// Resting contacts hover around zero distance; a point the solver pushed on counts as touching too, so a
// body lying on the ground does not flicker in and out of contact.
bool Touching(const btManifoldPoint& p) {
    return p.getDistance() <= 0 || p.getAppliedImpulse() > 0;
}
} // namespace

void ContactReporter::Gather(btDispatcher& dispatcher) {
    _began.clear();
    _next.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        const int count = manifold->getNumContacts();
        if (count == 0) continue;
        const btCollisionObject* o0 = manifold->getBody0();
        const btCollisionObject* o1 = manifold->getBody1();
        // Without a compound side every point has the same pair of colliders; with one, the points' child
        // indices tell them apart.
        const bool perPoint = PhysicsWorld::IsCompound(o0) || PhysicsWorld::IsCompound(o1);
        for (int first = 0; first < count;) {
            const btManifoldPoint& p = manifold->getContactPoint(first);
            Collider* c0 = PhysicsWorld::ColliderOf(o0, p.m_index0);
            Collider* c1 = PhysicsWorld::ColliderOf(o1, p.m_index1);
            const int last = perPoint ? first + 1 : count;
            if (c0 && c1 && c0 != c1) Note(*manifold, first, last, c0, c1);
            first = last;
        }
    }
    std::sort(_next.begin(), _next.end());
    _next.erase(std::unique(_next.begin(), _next.end()), _next.end());
    _touching.swap(_next);
}

void ContactReporter::Note(const btPersistentManifold& manifold, int first, int last, Collider* c0,
                           Collider* c1) {
    // Keyed by instance ids (never reused), smaller first, so a pair is the same pair whichever side
    // Bullet lists first.
    const bool swap = c1->InstanceId() < c0->InstanceId();
    Collider* a = swap ? c1 : c0;
    Collider* b = swap ? c0 : c1;
    const PairKey key{a->InstanceId(), b->InstanceId()};
    bool touching = false;
    for (int i = first; i < last && !touching; ++i)
        touching = Touching(manifold.getContactPoint(i));
    const bool before = WasTouching(key);
    // Once touching, a pair stays so while Bullet keeps any point for it: no second enter for a body that
    // lifts by a hair.
    if (touching || before) _next.push_back(key);
    if (!touching || before) return;
    Pair* pair = nullptr;
    for (Pair& q : _began)
        if (q.key == key) pair = &q;
    if (!pair) {
        pair = &_began.emplace_back();
        pair->key = key;
        pair->a = a;
        pair->b = b;
        pair->trigger = a->IsTrigger() || b->IsTrigger();
    }
    for (int i = first; i < last; ++i) {
        const btManifoldPoint& p = manifold.getContactPoint(i);
        if (!Touching(p)) continue;
        // Bullet's normal points from body 1 towards body 0 and pushes body 0 along it.
        Vec3 normal = bullet::ToVec3(p.m_normalWorldOnB);
        if (swap) normal = -normal;
        Vec3 point = bullet::ToVec3((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
        pair->points.push_back(ContactPoint{point, normal, p.getDistance(), pair->a, pair->b});
        pair->impulseOnA += normal * p.getAppliedImpulse();
    }
}

bool ContactReporter::WasTouching(const PairKey& key) const {
    return std::binary_search(_touching.begin(), _touching.end(), key);
}

bool ContactReporter::StillLive(const Ref<Collider>& c) {
    return c && c->IsLive() && c->IsInWorld();
}

void ContactReporter::Deliver() {
    // Deliveries can add contacts of their own only through a later step; the lists stay as gathered.
    for (const Pair& pair : _began) {
        if (!StillLive(pair.a) || !StillLive(pair.b)) continue;
        if (pair.trigger) {
            DeliverTrigger(*pair.a, *pair.b);
            if (pair.a && pair.b) DeliverTrigger(*pair.b, *pair.a);
        } else {
            Collision toA = MakeCollision(pair, true);
            Collision toB = MakeCollision(pair, false);
            DeliverCollision(*pair.a, *pair.b, toA);
            if (pair.a && pair.b) DeliverCollision(*pair.b, *pair.a, toB);
        }
    }
    _began.clear();
}

namespace {
// The objects one side's hooks run on: the collider's object, then its body's object when that differs.
template <class F>
void ForReceivers(Collider& receiver, Collider& other, F call) {
    Ref<Collider> self(receiver), them(other);
    Ref<SceneObject> objects[2] = {Ref<SceneObject>(receiver.GetObject()),
                                   Ref<SceneObject>(receiver.ContactObject())};
    for (int k = 0; k < 2; ++k) {
        if (k == 1 && objects[1] == objects[0]) break;
        SceneObject* object = objects[k].Get();
        if (!object) continue;
        std::vector<Ref<Component>> components;
        components.reserve(object->Components().size());
        for (auto& c : object->Components())
            components.emplace_back(c.get());
        for (auto& c : components) {
            if (!self || !them) return;
            if (c) call(*c);
        }
    }
}
} // namespace

void ContactReporter::DeliverTrigger(Collider& receiver, Collider& other) {
    ForReceivers(receiver, other, [&](Component& c) { c.DispatchTriggerEnter(other); });
}

void ContactReporter::DeliverCollision(Collider& receiver, Collider& other, const Collision& collision) {
    ForReceivers(receiver, other, [&](Component& c) { c.DispatchCollisionEnter(collision); });
}

Collision ContactReporter::MakeCollision(const Pair& pair, bool fromA) {
    Collision c;
    const Ref<Collider>& self = fromA ? pair.a : pair.b;
    const Ref<Collider>& other = fromA ? pair.b : pair.a;
    c.thisCollider = self;
    c.otherCollider = other;
    c.otherRigidbody = Ref<Rigidbody>(other->AttachedRigidbody());
    c.otherObject = Ref<SceneObject>(other->ContactObject());
    c.impulse = fromA ? pair.impulseOnA : -pair.impulseOnA;
    c.contacts.reserve(pair.points.size());
    for (const ContactPoint& p : pair.points) {
        ContactPoint q = p;
        if (!fromA) {
            q.normal = -q.normal;
            q.thisCollider = pair.b;
            q.otherCollider = pair.a;
        }
        c.contacts.push_back(q);
    }
    return c;
}

} // namespace engine
