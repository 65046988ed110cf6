#pragma once
// The physics of one scene: a Bullet dynamics world with gravity (0, -9.81, 0), stepped once per fixed step
// without sub-steps, and the colliders and bodies of the scene's live objects. Each step pushes transform
// changes in, simulates, moves the objects of dynamic bodies, then reports the contact pairs that began in
// that step to the components of both sides. Queries (rays, sphere overlaps) see the current transforms:
// they take changes in first, which costs next to nothing when nothing moved since the last one.
//
// Reached through the scene (scene.Service<PhysicsWorld>()); colliders and bodies join the world of their
// object's scene when they become live and leave it when they stop being live.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btBroadphaseInterface;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;
class btCollisionObject;
struct btOverlapFilterCallback;

namespace engine {

class Scene;
class SceneObject;
class Collider;
class Rigidbody;
class ContactReporter;
class PhysicsRegistry;
class BodyEntry;
class ColliderEntry;

class PhysicsWorld {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    /// Solver passes over the contacts of a step (Bullet's default is 10, for stacks): a body here rests
    /// on static ground or flies alone, where six passes settle it as well, as in the usual game engines.
    static constexpr int kSolverIterations = 6;

    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The world of the scene `object` is in (created on first use).
    static PhysicsWorld& Of(const SceneObject& object);

    Scene& GetScene() const { return _scene; }
    Vec3 Gravity() const { return _gravity; }
    void SetGravity(const Vec3& gravity);

    /// One simulation step of `dt` seconds, then the contact callbacks of the pairs that began in it.
    void Step(float dt);
    /// Takes moved, rotated or rescaled transforms into the world now (steps and queries do this first).
    /// Costs one comparison while no transform anywhere changed and no collider or body joined or left
    /// since the last sync; otherwise only transforms whose world pose changed are looked at.
    void SyncTransforms();

    /// Interpolating bodies (Rigidbody::Interpolation) show the pose between the last two steps: `alpha` is
    /// the share of the next step the frame has covered (0 = the previous step's pose, 1 = the last step's).
    /// Driven by the PhysicsSubsystem after the frame's fixed steps.
    void ShowInterpolated(float alpha);
    /// Puts the simulated pose back into the transforms that show an interpolated one and were not moved
    /// since (before fixed steps, and at the start of every Step).
    void RestoreSimulatedPoses();

    /// The nearest hit along the ray within maxDistance on the mask's layers.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                 LayerMask mask = LayerMask::Everything(),
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    /// Every hit along the ray, nearest first.
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                       LayerMask mask = LayerMask::Everything(),
                                       QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    /// Whether any collider on the mask's layers overlaps the sphere.
    bool CheckSphere(const Vec3& center, float radius, LayerMask mask = LayerMask::Everything(),
                     QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    /// Every collider on the mask's layers that overlaps the sphere, each once.
    std::vector<Ref<Collider>>
    OverlapSphere(const Vec3& center, float radius, LayerMask mask = LayerMask::Everything(),
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);

    std::size_t BodyCount() const;
    std::size_t ColliderCount() const;
    /// Steps taken so far.
    long StepCount() const { return _steps; }
    /// Syncs that had to look at transforms (something had changed since the one before).
    long SyncCount() const { return _syncs; }
    /// The Bullet world underneath (diagnostics and benchmarks).
    btDiscreteDynamicsWorld& BulletWorld() const { return *_world; }

    /// The collider a collision object stands for; `childIndex` picks the child of a compound body.
    static Collider* ColliderOf(const btCollisionObject* object, int childIndex);
    /// Whether a collision object is a body made of several colliders (or of one off its origin).
    static bool IsCompound(const btCollisionObject* object);
    /// Whether two collision objects of the world may touch: their layers collide, they are not parts of
    /// one body, at least one of them moves, and two solids need a dynamic side.
    static bool PairWanted(const btCollisionObject* a, const btCollisionObject* b);

    /// The colliders and bodies of this world.
    PhysicsRegistry& Registry() const { return *_registry; }

private:
    // No transform changed and nothing joined, left or was rebuilt since the last sync.
    bool InSync() const;
    void MarkInSync();
    void SyncScales();
    void SyncBody(BodyEntry& body);
    void SyncCompound(BodyEntry& body);
    void SyncOwnObject(ColliderEntry& collider);
    void ApplyKinematicMoves();
    void WriteBack();
    // A sphere of `radius` at `center` tested against the world; `firstOnly` stops at the first collider.
    std::vector<Ref<Collider>> SphereTest(const Vec3& center, float radius, LayerMask mask,
                                          QueryTriggerInteraction triggers, bool firstOnly);

    Scene& _scene;
    Vec3 _gravity{0, -9.81f, 0};
    std::unique_ptr<btDefaultCollisionConfiguration> _config;
    std::unique_ptr<btCollisionDispatcher> _dispatcher;
    std::unique_ptr<btBroadphaseInterface> _broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
    std::unique_ptr<btDiscreteDynamicsWorld> _world;
    std::unique_ptr<btOverlapFilterCallback> _filter;
    std::unique_ptr<ContactReporter> _contacts;
    std::unique_ptr<PhysicsRegistry> _registry;
    EventToken _layerToken = 0;
    EventToken _matrixToken = 0;
    std::uint64_t _syncedChangeCount = ~std::uint64_t{0};
    long _steps = 0;
    long _syncs = 0;
    bool _stepping = false;
};

} // namespace engine
