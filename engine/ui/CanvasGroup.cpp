/*
 * Works out what a branch inherits by walking from the group's own object up through its parents
 * on every call, and moves a version counter shared by all groups so that controls know when to
 * ask again.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/ui/UISystem.h"

#include "engine/core/SceneObject.h"

namespace engine::ui {

void CanvasGroup::SetInteractable(bool interactable) {
    if (_interactable == interactable) return;
    _interactable = interactable;
    ++s_version;
}

void CanvasGroup::OnEnable() {
    ++s_version;
    UISystem::MarkDirty();
}
void CanvasGroup::OnDisable() {
    ++s_version;
    UISystem::MarkDirty();
}
void CanvasGroup::OnDestroy() {
    ++s_version;
}

// Disabled groups are skipped; 0.5 inside 0.5 gives 0.25.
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
            if (g->Enabled() && !g->_interactable) return false;
    return true;
}

} // namespace engine::ui
