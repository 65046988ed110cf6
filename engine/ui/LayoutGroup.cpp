/*
 * Supplies concrete groups with their own rectangle, a cached child list and the conversion from
 * top-left offsets to anchored placement. Enabling or disabling a group marks the interface dirty.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

void LayoutGroup::OnEnable() {
    UISystem::MarkDirty();
}
void LayoutGroup::OnDisable() {
    UISystem::MarkDirty();
}

RectTransform* LayoutGroup::OwnRect() const {
    if (!_rect) _rect = GetComponent<RectTransform>();
    return _rect.Get();
}

// The result refers to the member list, which a later call refills once the version has moved on,
// so callers should not hold it across interface changes.
const std::vector<RectTransform*>& LayoutGroup::LayoutChildren() const {
    // Children come and go, activate and reorder only with a change the interface pass hears of.
    if (_childrenVersion == UISystem::Version()) return _children;
    _children.clear();
    const SceneObject& self = GetObject();
    for (std::size_t i = 0; i < self.ChildCount(); ++i) {
        SceneObject& child = self.Child(i);
        if (!child.IsAlive() || !child.ActiveSelf()) continue;
        if (auto* rt = child.GetComponent<RectTransform>()) _children.push_back(rt);
    }
    _childrenVersion = UISystem::Version();
    return _children;
}

void LayoutGroup::PlaceChild(RectTransform& child, Vec2 offset, Vec2 size) {
    const Vec2 pivot = child.Pivot();
    // With both anchors on one point the size delta is the full size. Offset (10, 20), size 100 by
    // 40 and a centred pivot give (60, -40).
    child.SetPlacement({0, 1}, {0, 1}, size,
                       {offset.x + size.x * pivot.x, -(offset.y + size.y * (1.0f - pivot.y))});
}

} // namespace engine::ui
