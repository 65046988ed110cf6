/*
 * Creates views from templates and keeps views and renderers in two lists of references that read
 * as empty once their object is destroyed. A view enters its list in AddView and leaves it in
 * CheckDeleted, so that must be called regularly for views of vanished targets to go. Renderer
 * entries stay, and lookups skip the empty ones.
 */
#include "Gearbox/WorldUI/WorldUIContainer.h"

#include <algorithm>

#include "Gearbox/WorldUI/BaseWorldUITarget.h"
#include "Gearbox/WorldUI/BaseWorldUIView.h"
#include "Gearbox/WorldUI/WorldUIRenderer.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Instantiator.h"
#include "engine/di/Prefab.h"

namespace Gearbox::WorldUI {

void WorldUIContainer::AddRenderer(WorldUIRenderer& renderer) {
    if (renderer.Id().empty()) return;
    for (auto& r : _renderers)
        if (r.Get() == &renderer) return;
    _renderers.emplace_back(&renderer);
}

WorldUIRenderer* WorldUIContainer::GetRenderer(const std::string& id) const {
    for (auto& r : _renderers)
        if (r && r->Id() == id) return r.Get();
    return nullptr;
}

void WorldUIContainer::SetActiveRenderer(const std::string& id, bool active) {
    // An unknown id is ignored without an error.
    if (WorldUIRenderer* r = GetRenderer(id)) r->SetActive(active);
}

BaseWorldUIView* WorldUIContainer::AddView(BaseWorldUITarget& target, const engine::Prefab* viewTemplate) {
    if (!viewTemplate || !*viewTemplate) {
        engine::Log::Error("The world target '" + target.GetObject().Name() + "' has no view template");
        return nullptr;
    }
    engine::SceneObject& object = engine::Instantiator::Instantiate(*viewTemplate);
    auto* view = object.GetComponent<BaseWorldUIView>();
    if (!view) {
        engine::Log::Error("The view template '" + viewTemplate->Name() + "' has no BaseWorldUIView");
        // The instance already exists at this point and would otherwise stay in the scene without
        // an owner.
        engine::SceneObject::Destroy(&object);
        return nullptr;
    }
    // The target is set before the view is listed and announced, so onViewAdded listeners receive
    // an initialised view.
    view->Init(target);
    _viewList.emplace_back(view);
    onViewAdded.Invoke(*view);
    return view;
}

void WorldUIContainer::CheckDeleted() {
    for (std::size_t i = 0; i < _viewList.size();) {
        BaseWorldUIView* v = _viewList[i].Get();
        if (!v || v->IsDeleted()) {
            // A view destroyed elsewhere has nothing left to destroy and only loses its entry.
            if (v) engine::SceneObject::Destroy(&v->GetObject());
            _viewList.erase(_viewList.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            // Advances only when nothing was erased, because erasing moves the next view into slot
            // i, where it still has to be checked.
            ++i;
        }
    }
}

} // namespace Gearbox::WorldUI
