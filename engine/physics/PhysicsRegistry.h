#pragma once
// The colliders and bodies of one physics world, as a server keeps its resources: a collider or body
// joins (Add) and leaves (Remove), and the registry makes its entry, builds its shape, works out which
// body each collider belongs to (the nearest live Rigidbody on its object or an ancestor), keeps the
// bodies' compound shapes in step with their colliders and hands the collision objects to Bullet with
// the collision filter of their layer. Stepping and queries read the entries; nothing else writes them.
//
// Registration order is the iteration order everywhere, so equal inputs give equal runs.

#include <memory>
#include <vector>

class btDiscreteDynamicsWorld;
class btRigidBody;
class btCollisionShape;

namespace engine {

class BodyEntry;
class Collider;
class ColliderEntry;
class PhysicsWorld;
class Rigidbody;
class SceneObject;

class PhysicsRegistry {
public:
    PhysicsRegistry(PhysicsWorld& world, btDiscreteDynamicsWorld& bullet);
    /// Whatever is still registered (a scene torn down without hooks) is let go, never left pointing here.
    ~PhysicsRegistry();
    PhysicsRegistry(const PhysicsRegistry&) = delete;
    PhysicsRegistry& operator=(const PhysicsRegistry&) = delete;

    PhysicsWorld& World() const { return _world; }

    /// Registers the collider (leaving the world it was in); `handle` is the collider's pointer to its
    /// entry, set here and cleared when the entry goes.
    void Add(Collider& collider, ColliderEntry*& handle);
    void Remove(ColliderEntry& collider);
    /// Builds the collider again after its shape, trigger flag, centre or parent changed.
    void Reattach(ColliderEntry& collider);
    void Add(Rigidbody& body, btRigidBody& bullet, btCollisionShape& placeholder, BodyEntry*& handle);
    void Remove(BodyEntry& body);
    /// Takes the body out of Bullet and back in, after its type changed.
    void Readd(BodyEntry& body);
    // From destructors, when the hooks never ran: let go without touching transforms, which may be gone.
    void Forget(ColliderEntry& collider);
    void Forget(BodyEntry& body);

    /// Hands the object's colliders and bodies to Bullet again with their layer's filter.
    void Refilter(SceneObject& object);
    void RefilterAll();
    /// Objects moved to another scene (kept between scenes) go over to that scene's world.
    void MigrateStrays();

    const std::vector<std::unique_ptr<ColliderEntry>>& Colliders() const { return _colliders; }
    const std::vector<std::unique_ptr<BodyEntry>>& Bodies() const { return _bodies; }
    /// Whether something joined, left or was rebuilt since the last ClearChanged.
    bool Changed() const { return _changed; }
    void ClearChanged() { _changed = false; }

private:
    void Attach(ColliderEntry& collider);
    void Detach(ColliderEntry& collider);
    BodyEntry* FindBodyFor(const Collider& collider) const;
    void RebuildShape(BodyEntry& body);
    void AddToBullet(BodyEntry& body);
    void RemoveFromBullet(BodyEntry& body);
    void AddOwn(ColliderEntry& collider);
    void RemoveOwn(ColliderEntry& collider);
    void Refilter(BodyEntry& body);
    void Refilter(ColliderEntry& collider);
    void Erase(ColliderEntry& collider);
    void Erase(BodyEntry& body);

    PhysicsWorld& _world;
    btDiscreteDynamicsWorld& _bullet;
    std::vector<std::unique_ptr<ColliderEntry>> _colliders;
    std::vector<std::unique_ptr<BodyEntry>> _bodies;
    bool _changed = true;
};

} // namespace engine
