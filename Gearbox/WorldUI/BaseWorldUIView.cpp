/*
 * Ties a view's visibility, position and removal to its target. The update methods run only when
 * called from outside, and each asks IsEnabled, so an override of it affects both.
 */
#include "Gearbox/WorldUI/BaseWorldUIView.h"

#include "Gearbox/WorldUI/BaseWorldUITarget.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Gearbox::WorldUI {

void BaseWorldUIView::Init(BaseWorldUITarget& target) {
    // Set before the Init() hook, so that overrides can already use the target.
    _target = &target;
    Init();
}

bool BaseWorldUIView::IsEnabled() const {
    BaseWorldUITarget* t = _target.Get();
    return t && t->GetObject().ActiveInHierarchy() && t->GetObject().ActiveSelf();
}

bool BaseWorldUIView::IsDeleted() const {
    return !_target;
}

void BaseWorldUIView::UpdateEnabled() {
    const bool enabled = IsEnabled();
    if (GetObject().ActiveSelf() != enabled) GetObject().SetActive(enabled);
}

void BaseWorldUIView::UpdatePosition(const engine::Camera& camera) {
    // Also guards the dereference of _target below, so overrides of IsEnabled must keep the check
    // for a missing target.
    if (!IsEnabled()) return;
    const engine::Vec3 screen = camera.WorldToScreenPoint(_target->GetPosition());
    engine::Transform& t = GetTransform();
    // Every view moves every frame; under an unturned canvas the local position is a plain offset and
    // scale, without inverting the parent's matrix.
    engine::Transform* parent = t.Parent();
    // A parent without a parent of its own has local values equal to its world values. With the
    // parent at x 100 and scale 2, screen x 500 gives local x 200. A zero scale cannot be divided
    // by and takes the general path.
    if (parent && !parent->Parent() && parent->LocalRotation() == engine::Quat(1, 0, 0, 0)) {
        const engine::Vec3 s = parent->LocalScale();
        if (s.x != 0 && s.y != 0 && s.z != 0) {
            t.SetLocalPosition((screen - parent->LocalPosition()) / s);
            return;
        }
    }
    t.SetPosition(screen);
}

} // namespace Gearbox::WorldUI
