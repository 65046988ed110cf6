/*
 * Reduces the control's own flag, its liveness, the canvas groups and the press flag to one state,
 * and writes that state's colour to the target graphic as a tint. Presses, releases and flag
 * changes re-tint at once; the per-frame update catches the rest. Without a target graphic the
 * state still works, only unseen.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

void Selectable::OnCreate() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable) _pressed = false;
    ApplyTint();
}

bool Selectable::IsInteractable() const {
    return _interactable && IsLive() && GroupsAllowInteraction();
}

bool Selectable::GroupsAllowInteraction() const {
    const std::uint64_t groups = CanvasGroup::Version(), parents = Transform::ParentChangeCount();
    // Both counters must match: reparenting can put other groups above the control though no group
    // changed.
    if (_groupsSeen == groups && _parentsSeen == parents) return _groupsAllow;
    _groupsSeen = groups;
    _parentsSeen = parents;
    _groupsAllow = true;
    for (const SceneObject* o = &GetObject(); o && _groupsAllow; o = o->Parent())
        for (auto* g : o->GetComponents<CanvasGroup>())
            if (g->Enabled() && !g->Interactable()) _groupsAllow = false;
    return _groupsAllow;
}

Selectable::State Selectable::CurrentState() const {
    // Disabled outranks a held press; if a group blocks and then allows again before the release,
    // Pressed returns.
    if (!IsInteractable()) return State::Disabled;
    return _pressed ? State::Pressed : State::Normal;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    _pressed = true;
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Clears even while not interactable, so a control blocked mid-press does not stay pressed.
    _pressed = false;
    ApplyTint();
}

void Selectable::OnEnable() {
    ApplyTint();
}

void Selectable::OnDisable() {
    _pressed = false;
    // White is the neutral multiplier, leaving the graphic's own colour.
    if (targetGraphic) targetGraphic->SetTint(Color::White());
}

// Canvas groups above may change at any time without telling the control.
void Selectable::Update() {
    ApplyTint();
}

void Selectable::ApplyTint() {
    if (!targetGraphic) return;
    switch (CurrentState()) {
    case State::Normal:
        targetGraphic->SetTint(colors.normal);
        break;
    case State::Pressed:
        targetGraphic->SetTint(colors.pressed);
        break;
    case State::Disabled:
        targetGraphic->SetTint(colors.disabled);
        break;
    }
}

} // namespace engine::ui
