/*
 * Each LateUpdate has the container check for deletions, then settles parent, visibility and
 * position for each remaining view, in that order. The container comes from Inject and OnCreate
 * registers this renderer with it, so injection has to come first. Without a container the
 * component does nothing.
 */
#include "Gearbox/WorldUI/WorldUIRenderer.h"

#include <algorithm>

#include "Gearbox/WorldUI/BaseWorldUITarget.h"
#include "Gearbox/WorldUI/BaseWorldUIView.h"
#include "Gearbox/WorldUI/WorldUIContainer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Context.h"
#include "engine/render/Camera.h"

namespace Gearbox::WorldUI {

void WorldUIRenderer::Inject(engine::Context& context) {
    _container = context.TryResolve<WorldUIContainer>();
}

void WorldUIRenderer::OnCreate() {
    _cam = engine::Camera::Main();
    if (_container) _container->AddRenderer(*this);
}

void WorldUIRenderer::LateUpdate() {
    if (!_container) return;
    _container->CheckDeleted();
    UpdatePositions();
}

void WorldUIRenderer::SetActive(bool active) {
    GetObject().SetActive(active);
}

// Needs a container: LateUpdate tests for one before calling here. Without a camera, parents and
// visibility are still updated and only the positions wait.
void WorldUIRenderer::UpdatePositions() {
    // A scene may make its main camera after the interface; take it as soon as there is one.
    if (!_cam) _cam = engine::Camera::Main();
    // Copy: hiding or reparenting a view must not disturb the walk.
    const auto views = _container->ViewList();
    for (auto& ref : views) {
        BaseWorldUIView* view = ref.Get();
        if (!view) continue;
        CheckParent(*view);
        view->UpdateEnabled();
        if (_cam) view->UpdatePosition(*_cam);
    }
}

// A parentless view goes to whichever renderer meets it first. A view under another parent moves
// only when its target lists this renderer's id, and one already here is left alone.
void WorldUIRenderer::CheckParent(BaseWorldUIView& view) {
    engine::Transform* parent = view.GetTransform().Parent();
    bool claim = parent == nullptr;
    if (!claim && parent != &GetTransform()) {
        if (BaseWorldUITarget* t = view.Target()) {
            const auto& ids = t->RenderersId();
            claim = std::find(ids.begin(), ids.end(), _config.id) != ids.end();
        }
    }
    if (claim) view.GetTransform().SetParent(&GetTransform(), true);
}

} // namespace Gearbox::WorldUI
