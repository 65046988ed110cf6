/*
 * Fits a collider to a part by reading the mesh bounds, sizing the requested shape from their
 * extent and centring it on their midpoint. The sizes stored are unscaled, because the collider
 * applies the object's scale when it makes its shape.
 */
#include "engine/parts/PartCollider.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

namespace {

// Ties go to the earlier axis: {2, 2, 1} gives 0 and {1, 2, 2} gives 1.
int LongestAxis(const Vec3& extent) {
    if (extent.x >= extent.y && extent.x >= extent.z) return 0;
    return extent.y >= extent.z ? 1 : 2;
}

} // namespace

Collider& PartCollider::Add(MeshRenderer& part, PartShape shape, bool isTrigger) {
    SceneObject& object = part.GetObject();
    // Stands in for the bounds when there is no mesh. A capsule then gets height 1 and radius 0.5
    // along X, which amounts to a sphere.
    Vec3 lo{-0.5f, -0.5f, -0.5f}, hi{0.5f, 0.5f, 0.5f};
    if (const auto mesh = part.GetMesh()) {
        lo = mesh->BoundsMin();
        hi = mesh->BoundsMax();
    } else {
        Log::Error("PartCollider on '" + object.Name() + "': the part has no mesh; using a unit shape");
    }
    const Vec3 extent = hi - lo, centre = (lo + hi) * 0.5f;
    Collider* collider = nullptr;
    switch (shape) {
    case PartShape::Box: {
        auto& box = object.AddComponent<BoxCollider>();
        box.SetSize(extent);
        collider = &box;
        break;
    }
    case PartShape::Sphere: {
        auto& sphere = object.AddComponent<SphereCollider>();
        sphere.SetRadius(std::max({extent.x, extent.y, extent.z}) * 0.5f);
        collider = &sphere;
        break;
    }
    case PartShape::Capsule: {
        auto& capsule = object.AddComponent<CapsuleCollider>();
        const int axis = LongestAxis(extent);
        capsule.SetDirection(axis);
        capsule.SetHeight(extent[axis]);
        // The modulo picks the two axes across the capsule. An extent of {1, 4, 2} gives axis 1,
        // height 4 and radius max(2, 1) * 0.5 = 1.
        capsule.SetRadius(std::max(extent[(axis + 1) % 3], extent[(axis + 2) % 3]) * 0.5f);
        collider = &capsule;
        break;
    }
    }
    // Needed for meshes not centred on their origin: bounds from y = 0 to y = 2 put the centre at
    // y = 1.
    collider->SetCenter(centre);
    collider->SetIsTrigger(isTrigger);
    return *collider;
}

} // namespace engine
