/*
 * Combines the enabled groups on an object and its ancestors into one alpha and one interactable
 * flag, and marks the interface dirty when a group is switched on or off.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/ui/UISystem.h"

#include "engine/core/SceneObject.h"

namespace engine::ui {

void CanvasGroup::OnEnable() {
    UISystem::MarkDirty();
}
void CanvasGroup::OnDisable() {
    UISystem::MarkDirty();
}

float CanvasGroup::InheritedAlpha() const {
    float a = 1.0f;
    for (const SceneObject* o = &GetObject(); o; o = o->Parent())
        for (auto* g : o->GetComponents<CanvasGroup>())
            if (g->Enabled()) a *= g->alpha;
    return a;
}

bool CanvasGroup::InheritedInteractable() const {
    for (const SceneObject* o = &GetObject(); o; o = o->Parent())
        for (auto* g : o->GetComponents<CanvasGroup>())
            if (g->Enabled() && !g->interactable) return false;
    return true;
}

} // namespace engine::ui
