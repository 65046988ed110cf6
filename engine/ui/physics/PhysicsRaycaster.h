#pragma once
// Lets 3D colliders receive pointer events: on a camera object, it casts a ray from that camera through the
// pointer (nearest hits first, triggers included), so a touch that misses the interface presses the collider
// under it. Several cameras may carry one; the event system merges their hits by distance. The handlers are
// the same interfaces as for interface elements, on the collider's object or a parent.

#include "engine/physics/LayerMask.h"
#include "engine/ui/WorldRaycaster.h"

namespace engine::ui {

class PhysicsRaycaster : public WorldRaycaster {
public:
    LayerMask eventMask = LayerMask::Everything();
    float maxDistance = 1000.0f;

    void Raycast(Vec2 screenPoint, std::vector<RaycastResult>& out) override;
};

} // namespace engine::ui
