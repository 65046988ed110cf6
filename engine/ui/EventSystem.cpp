/*
 * Turns raw pointer events into handler calls on scene objects. Each pressed pointer has its own
 * entry, created on down, updated by moves and erased after its release, so several fingers are
 * tracked independently. Press picks the objects that take the press and the drag, Move turns
 * enough travel into a drag, and Release delivers the up, click, drop and end of drag. All three
 * find what lies under the pointer through FirstHit, where the interface hides the world behind
 * it.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/ComponentCast.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Input.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/WorldRaycaster.h"

namespace engine::ui {
namespace {

// Walks from the graphic up to the root, so a filter on any ancestor can veto the hit. Only live
// filters count, and a single refusal is enough.
bool PassesFilters(const Graphic& g, Vec2 p) {
    for (const SceneObject* o = &g.GetObject(); o; o = o->Parent())
        for (auto& c : o->Components())
            if (auto* f = ComponentCast::To<const IRaycastFilter>(c.get()))
                if (c->IsLive() && !f->IsRaycastLocationValid(p)) return false;
    return true;
}

} // namespace

EventSystem& EventSystem::Current() {
    return Runtime::Current().GetOrAddSubsystem<EventSystem>();
}

void EventSystem::AddRaycaster(WorldRaycaster& raycaster) {
    // References to destroyed raycasters are cleared on every add, remove and listing, so the list
    // does not grow with dead entries.
    std::erase_if(_raycasters, [](const Ref<WorldRaycaster>& r) { return !r; });
    for (const auto& r : _raycasters)
        if (r.Get() == &raycaster) return;
    _raycasters.emplace_back(&raycaster);
}

void EventSystem::RemoveRaycaster(WorldRaycaster& raycaster) {
    std::erase_if(_raycasters, [&](const Ref<WorldRaycaster>& r) { return !r || r.Get() == &raycaster; });
}

std::vector<WorldRaycaster*> EventSystem::Raycasters() {
    std::erase_if(_raycasters, [](const Ref<WorldRaycaster>& r) { return !r; });
    std::vector<WorldRaycaster*> out;
    for (const auto& r : _raycasters)
        out.push_back(r.Get());
    return out;
}

void EventSystem::RaycastWorld(Vec2 p, std::vector<RaycastResult>& out) {
    // World hits are sorted on their own, so whatever is already in the output keeps its place
    // ahead of them. The sort is stable: hits at equal distance stay in the order their raycasters
    // were added.
    std::vector<RaycastResult> world;
    // A raycaster is asked through a copy of the list, so one that leaves or joins meanwhile cannot
    // invalidate the walk.
    for (WorldRaycaster* r : Raycasters())
        if (r->IsLive()) r->Raycast(p, world);
    std::stable_sort(world.begin(), world.end(),
                     [](const RaycastResult& a, const RaycastResult& b) { return a.distance < b.distance; });
    out.insert(out.end(), world.begin(), world.end());
}

std::vector<RaycastResult> EventSystem::RaycastInterface(Vec2 p) {
    std::vector<RaycastResult> hits;
    const auto& elements = UISystem::Current().CollectElements();
    // Walked from the end, so the element collected last comes first among the hits and is the one
    // FirstHit returns.
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        Graphic& g = *it->graphic;
        if (!it->blocksRaycasts || !g.RaycastTarget()) continue;
        if (!g.HitTest(p, it->worldRect) || !PassesFilters(g, p)) continue;
        RaycastResult r;
        r.gameObject = &g.GetObject();
        r.graphic = &g;
        r.screenPosition = p;
        // Elements live in screen pixels, so the pointer position doubles as the world position.
        r.worldPosition = {p.x, p.y, 0};
        hits.push_back(r);
    }
    return hits;
}

// Interface hits come before all world hits, whatever the distance of the latter.
std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 p) {
    std::vector<RaycastResult> hits = RaycastInterface(p);
    RaycastWorld(p, hits);
    return hits;
}

bool EventSystem::IsPointerOverInterface(Vec2 p) {
    return !RaycastInterface(p).empty();
}

RaycastResult EventSystem::FirstHit(Vec2 p) {
    std::vector<RaycastResult> hits = RaycastInterface(p);
    // The world is asked only when no interface graphic was hit, so one raycast target over a
    // world object is enough to keep touches from it.
    if (hits.empty()) RaycastWorld(p, hits);
    if (hits.empty()) {
        RaycastResult none;
        // A miss still carries the pointer position, with no object set.
        none.screenPosition = p;
        return none;
    }
    return hits.front();
}

// Null for a pointer that is not down. During the up event the entry still exists while handlers
// run, since it is erased only after Release.
const PointerEventData* EventSystem::PressedPointer(int pointerId) const {
    auto it = _pointers.find(pointerId);
    return it == _pointers.end() ? nullptr : &it->second;
}

void EventSystem::OnPointerEvent(const PointerEvent& e) {
    switch (e.type) {
    case PointerEvent::Type::Down: {
        PointerEventData& d = _pointers[e.pointerId];
        // This release happens at the last known position, because the new one is stored only
        // after the reset below.
        if (d.pointerPress || d.pointerDrag) Release(d); // a lost release: finish the old press first
        d = PointerEventData{};
        d.pointerId = e.pointerId;
        d.position = d.pressPosition = e.position;
        Press(d);
        break;
    }
    case PointerEvent::Type::Move: {
        auto it = _pointers.find(e.pointerId);
        // Moves without a preceding down, such as a hovering mouse, are ignored.
        if (it == _pointers.end()) return;
        // The delta has to be taken before the old position is overwritten.
        it->second.delta = e.position - it->second.position;
        it->second.position = e.position;
        Move(it->second);
        break;
    }
    case PointerEvent::Type::Up: {
        auto it = _pointers.find(e.pointerId);
        if (it == _pointers.end()) return;
        it->second.delta = e.position - it->second.position;
        it->second.position = e.position;
        Release(it->second);
        _pointers.erase(e.pointerId);
        break;
    }
    }
}

void EventSystem::Press(PointerEventData& d) {
    d.eligibleForClick = true;
    d.pointerCurrentRaycast = d.pointerPressRaycast = FirstHit(d.position);
    SceneObject* hit = d.pointerCurrentRaycast.gameObject.Get();
    d.rawPointerPress = hit;
    SceneObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // When nothing handles the down, the object that would receive the click becomes the pressed
    // one, so a control with only a click handler can still be clicked on release.
    if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    d.pointerPress = press;
    d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
}

void EventSystem::Move(PointerEventData& d) {
    d.pointerCurrentRaycast = FirstHit(d.position);
    if (!d.pointerDrag) return;
    // Travel is measured from the press position, not from the last event, so slow movement adds
    // up: two moves of (3, 4) make 10 pixels and start a drag at a threshold of 10. If the same
    // object holds press and drag, the press is kept and a release over it still clicks.
    if (!d.dragging && glm::length(d.position - d.pressPosition) >= pixelDragThreshold) {
        d.dragging = true;
        ExecuteEvents::Execute<IBeginDragHandler>(d.pointerDrag.Get(),
                                                  [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        // The drag takes over from a press on another object: that press is released without a click.
        if (d.pointerPress && d.pointerPress != d.pointerDrag) {
            ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress.Get(),
                                                      [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            d.eligibleForClick = false;
            d.pointerPress.Reset();
            d.rawPointerPress.Reset();
        }
    }
    // The move that starts the drag also delivers the first OnDrag. The target is checked again
    // because the begin handler may have destroyed it.
    if (d.dragging && d.pointerDrag)
        ExecuteEvents::Execute<IDragHandler>(d.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::Release(PointerEventData& d) {
    d.pointerCurrentRaycast = FirstHit(d.position);
    SceneObject* under = d.pointerCurrentRaycast.gameObject.Get();
    if (d.pointerPress)
        ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress.Get(),
                                                  [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    SceneObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(under);
    // A click needs press and release to resolve to the same object. The pointer may wander off
    // and come back in between, as long as no drag on another object took the press away.
    if (d.pointerPress && d.pointerPress.Get() == clickHandler && d.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(clickHandler,
                                                     [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    if (d.dragging) {
        // The drop goes to whatever lies under the pointer and comes before the end of the drag,
        // so the drop handler still sees the dragged object in pointerDrag.
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(under, [&](IDropHandler& h) { h.OnDrop(d); });
        if (d.pointerDrag)
            ExecuteEvents::Execute<IEndDragHandler>(d.pointerDrag.Get(),
                                                    [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    }
    // With press and drag cleared, a later down on the same entry does not release it a second
    // time.
    d.pointerPress.Reset();
    d.rawPointerPress.Reset();
    d.pointerDrag.Reset();
    d.dragging = false;
}

} // namespace engine::ui
