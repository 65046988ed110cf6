#pragma once
// Scene-wide physics queries and settings, the way gameplay code asks for them: ray casts and sphere
// overlaps against the worlds of the active scene and of the objects kept between scenes, and the layer
// collision matrix shared by every world (a change takes effect at once). Physics starts with the matrix of
// the project's PhysicsSettings, when the app first creates a world or touches the matrix, whichever is
// first; changes made after that last for the app's life.

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ray.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class PhysicsSettings;

class Physics {
public:
    static constexpr float kInfinity = PhysicsWorld::kInfinity;

    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        LayerMask mask = LayerMask::Everything(),
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    static bool Raycast(const Ray& ray, float maxDistance = kInfinity,
                        LayerMask mask = LayerMask::Everything(),
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    /// Nearest first.
    static std::vector<RaycastHit>
    RaycastAll(const Ray& ray, float maxDistance = kInfinity, LayerMask mask = LayerMask::Everything(),
               QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    static bool CheckSphere(const Vec3& center, float radius, LayerMask mask = LayerMask::Everything(),
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    static std::vector<Ref<Collider>>
    OverlapSphere(const Vec3& center, float radius, LayerMask mask = LayerMask::Everything(),
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    static void SyncTransforms();

    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    /// The layers that `layer` collides with.
    static LayerMask CollisionMaskOf(int layer);
    static const LayerCollisionMatrix& LayerCollisions();
    static void SetLayerCollisions(const LayerCollisionMatrix& matrix);
    /// Every layer colliding with every other again.
    static void ResetLayerCollisions();
    /// Takes the settings' collision matrix (what physics starts with, for the project's settings).
    static void ApplySettings(const PhysicsSettings& settings);

    /// Raised after the layer collision matrix changes; every world re-filters its pairs.
    static inline Event<> onLayerCollisionsChanged;
};

} // namespace engine
