#pragma once
// Routes pointer events to the interface and to 3D objects. A press goes to what the pointer hits first:
// the front-most interface graphic that catches touches (skipping graphics whose filters decline the point
// and groups that let touches through), else the nearest 3D collider on the rays from the cameras. Down,
// up, click, begin-drag, drag, end-drag and drop go to the first object from the hit upwards with a live
// handler; a click needs the release over the object that took the press.
//
// 3D hits come from every live world raycaster (one per camera that routes pointer events), merged nearest
// first by their distance along the camera ray; without one only the interface is hit.

#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Subsystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine::ui {

class WorldRaycaster;

class EventSystem final : public Subsystem {
public:
    static EventSystem& Current();

    /// Pixels a pressed pointer must travel before a drag begins.
    float pixelDragThreshold = 10.0f;

    /// A raycaster becoming live joins the others (once); removing one leaves the others in place.
    void AddRaycaster(WorldRaycaster& raycaster);
    void RemoveRaycaster(WorldRaycaster& raycaster);
    /// The registered raycasters still alive, in the order they joined.
    std::vector<WorldRaycaster*> Raycasters();
    /// Every hit at a screen point: interface graphics front-most first, then 3D hits nearest first.
    std::vector<RaycastResult> RaycastAll(Vec2 screenPoint);
    /// The interface graphics alone.
    std::vector<RaycastResult> RaycastInterface(Vec2 screenPoint);
    /// Whether an interface graphic catches touches at this point.
    bool IsPointerOverInterface(Vec2 screenPoint);
    /// The state of a pressed pointer, or nullptr.
    const PointerEventData* PressedPointer(int pointerId = 0) const;

    void OnPointerEvent(const PointerEvent& e) override;
    void OnSceneUnloading(Scene&) override { _pointers.clear(); }
    int Order() const override { return -100; }

private:
    RaycastResult FirstHit(Vec2 screenPoint);
    /// Appends the hits of every live raycaster, nearest first (equal distances in joining order).
    void RaycastWorld(Vec2 screenPoint, std::vector<RaycastResult>& out);
    void Press(PointerEventData& d);
    void Move(PointerEventData& d);
    void Release(PointerEventData& d);

    std::vector<Ref<WorldRaycaster>> _raycasters;
    std::map<int, PointerEventData> _pointers;
};

} // namespace engine::ui
