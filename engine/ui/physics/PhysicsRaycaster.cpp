#include "engine/ui/physics/PhysicsRaycaster.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace engine::ui {

void PhysicsRaycaster::Raycast(Vec2 screen, std::vector<RaycastResult>& out) {
    // A camera that is switched off shows nothing, so nothing can be touched through it.
    Camera* cam = GetComponent<Camera>();
    if (!cam || !cam->IsLive()) return;
    for (const RaycastHit& hit : Physics::RaycastAll(cam->ScreenPointToRay(screen), maxDistance, eventMask)) {
        if (!hit.collider) continue;
        RaycastResult r;
        r.gameObject = &hit.collider->GetObject();
        r.screenPosition = screen;
        r.worldPosition = hit.point;
        r.distance = hit.distance;
        r.isWorld = true;
        out.push_back(r);
    }
}

} // namespace engine::ui
