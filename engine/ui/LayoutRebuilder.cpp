/*
 * Syncs the root with its ancestors, then recurses through the active branch, running each
 * object's live groups on the way down.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

void Rebuild(SceneObject& o) {
    if (auto* rt = o.GetComponent<RectTransform>()) rt->SyncLocal();
    for (auto* g : o.GetComponents<LayoutGroup>())
        if (g->IsLive()) g->SetLayout();
    // Children follow this object's groups because a placement sets the size that nested groups
    // divide up.
    for (std::size_t i = 0; i < o.ChildCount(); ++i) {
        SceneObject& c = o.Child(i);
        if (c.IsAlive() && c.ActiveInHierarchy()) Rebuild(c);
    }
}

} // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    root.Sync();
    Rebuild(root.GetObject());
}

} // namespace engine::ui
