#include "engine/ui/physics/PhysicsRaycaster.h"

#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui {

void PhysicsRaycaster::OnEnable() {
    Ref<PhysicsRaycaster> self(this);
    EventSystem::Current().SetWorldRaycaster([self](Vec2 screen, std::vector<RaycastResult>& out) {
        if (!self || !self->IsLive()) return;
        Camera* cam = self->GetComponent<Camera>();
        if (!cam) return;
        for (const RaycastHit& hit :
             Physics::RaycastAll(cam->ScreenPointToRay(screen), self->maxDistance, self->eventMask)) {
            if (!hit.collider) continue;
            RaycastResult r;
            r.gameObject = &hit.collider->GetObject();
            r.screenPosition = screen;
            r.worldPosition = hit.point;
            r.distance = hit.distance;
            r.isWorld = true;
            out.push_back(r);
        }
    });
}

void PhysicsRaycaster::OnDisable() {
    if (auto* es = Runtime::Current().FindSubsystem<EventSystem>()) es->SetWorldRaycaster(nullptr);
}

} // namespace engine::ui
