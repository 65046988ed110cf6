/*
 * Keeps the anchored values and the Transform's local position in step. A sync compares the
 * Transform with the position last written, takes any difference as an outside move to convert
 * into the anchored position, then derives the local position again. Value setters sync on both
 * sides of a change, so a pending move is read under the old values and the new ones reach the
 * Transform. Sizes are not stored: each query derives them up the chain of parent rectangles.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

RectTransform& RectTransform::Create(std::string name, Transform* parent) {
    return SceneObject::Create(std::move(name), parent).AddComponent<RectTransform>();
}

RectTransform* RectTransform::ParentRect() const {
    SceneObject* parent = GetObject().Parent();
    if (!parent) return nullptr;
    // An empty cached reference fails this test, so a rectangle added later to the same parent is
    // still found.
    if (parent == _parentObject && _parentRect) return _parentRect.Get();
    _parentObject = parent;
    _parentRect = parent->GetComponent<RectTransform>();
    return _parentRect.Get();
}

Rect RectTransform::ParentLocalRect() const {
    if (RectTransform* p = ParentRect()) return p->GetRect();
    return {};
}

Rect RectTransform::GetRect() const {
    return RectIn(ParentLocalRect());
}

Rect RectTransform::RectIn(const Rect& p) const {
    // A parent 400 wide, anchors 0 to 1 and a size delta of -20 give 380; with pivot 0.5 the
    // rectangle runs from -190 to 190.
    const Vec2 size = p.Size() * (_anchorMax - _anchorMin) + _sizeDelta;
    return {-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
}

Vec2 RectTransform::AnchorReference() const {
    const Rect p = ParentLocalRect();
    return p.Min() + p.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

void RectTransform::SyncSelf() const {
    SyncWith(ParentLocalRect());
}

Rect RectTransform::SyncAndRect(const Rect& p, Transform& t) const {
    const Vec2 span = _anchorMax - _anchorMin;
    const Vec3 local = t.LocalPosition();
    // The reference point divides the anchor span as the pivot divides the rectangle: a parent
    // from -200, 400 wide, with anchors 0.5 to 1 and pivot 0.5 gives -200 + 400 * 0.75 = 100.
    const Vec2 ref = p.Min() + p.Size() * (_anchorMin + span * _pivot);
    // Before the first sync there is no written position to compare with, so the anchored position
    // wins over whatever the Transform holds.
    if (_written && (local.x != _written->x || local.y != _written->y))
        _anchoredPosition = Vec2(local.x, local.y) - ref;
    // When the parent resizes, the reference moves while the anchored position holds, which
    // carries the element along. Depth is passed through untouched.
    const Vec2 want = ref + _anchoredPosition;
    if (want.x != local.x || want.y != local.y) t.SetLocalPosition({want.x, want.y, local.z});
    _written = want;
    const Vec2 size = p.Size() * span + _sizeDelta;
    return {-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
}

// Must follow the same rules as SyncAndRect, since both read and update the same last written
// position.
void RectTransform::SyncWith(const Rect& p) const {
    Transform& t = GetTransform();
    const Vec3 local = t.LocalPosition();
    const Vec2 ref = p.Min() + p.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
    if (_written && (local.x != _written->x || local.y != _written->y))
        _anchoredPosition = Vec2(local.x, local.y) - ref;
    const Vec2 want = ref + _anchoredPosition;
    if (want.x != local.x || want.y != local.y) t.SetLocalPosition({want.x, want.y, local.z});
    _written = want;
}

void RectTransform::Sync() const {
    // Ancestors go first, up to the first parent without a rectangle, so world positions read
    // afterwards rest on current parents.
    if (RectTransform* p = ParentRect()) p->Sync();
    SyncSelf();
}

Vec2 RectTransform::AnchoredPosition() const {
    SyncSelf();
    return _anchoredPosition;
}

void RectTransform::SetAnchorMin(Vec2 v) {
    // Once the anchors change, the reference differs and a pending outside move would convert to
    // another anchored position.
    SyncSelf();
    _anchorMin = v;
    SyncSelf();
}
void RectTransform::SetAnchorMax(Vec2 v) {
    SyncSelf();
    _anchorMax = v;
    SyncSelf();
}
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    SyncSelf();
    _anchorMin = min;
    _anchorMax = max;
    SyncSelf();
}
void RectTransform::SetPivot(Vec2 v) {
    SyncSelf();
    _pivot = v;
    SyncSelf();
}
void RectTransform::SetAnchoredPosition(Vec2 v) {
    // Without this sync, a pending outside move would be read back by the second one and replace
    // the new value.
    SyncSelf();
    _anchoredPosition = v;
    SyncSelf();
}
void RectTransform::SetSizeDelta(Vec2 v) {
    SyncSelf();
    _sizeDelta = v;
    SyncSelf();
}

Vec2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - _sizeDelta * _pivot;
}
Vec2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + _sizeDelta * (Vec2(1, 1) - _pivot);
}

void RectTransform::SetOffsetMin(Vec2 v) {
    // Reading the offset also syncs, so an outside move is already included in the difference.
    const Vec2 d = v - OffsetMin();
    _sizeDelta -= d;
    // Keeps the upper-right corner fixed: with pivot 0.5 and a difference of 10, the size delta
    // drops by 10 and the position rises by 5.
    _anchoredPosition += d * (Vec2(1, 1) - _pivot);
    SyncSelf();
}

void RectTransform::SetOffsetMax(Vec2 v) {
    const Vec2 d = v - OffsetMax();
    _sizeDelta += d;
    // Moving by the pivot's share alone leaves the lower-left corner where it was.
    _anchoredPosition += d * _pivot;
    SyncSelf();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    const Rect p = ParentLocalRect();
    Vec2 sd = _sizeDelta;
    // For a size of 250 in a parent of 400 with anchors spanning half of it, the delta is 250 -
    // 200 = 50. With the anchors apart, a later parent resize changes the size again.
    sd[i] = size - p.Size()[i] * (_anchorMax[i] - _anchorMin[i]);
    SetSizeDelta(sd);
}

Rect RectTransform::WorldRect() const {
    Sync();
    const Transform& t = GetTransform();
    const Vec3 pos = t.Position();
    const Vec3 scale = t.LossyScale();
    const Rect r = GetRect();
    // Mirrored (a negative scale): the same area, kept positive, as the interface pass draws and hits it.
    Rect world{pos.x + r.x * scale.x, pos.y + r.y * scale.y, r.width * scale.x, r.height * scale.y};
    // An x of 100 with width -40 becomes x 60 with width 40.
    if (world.width < 0) world = {world.x + world.width, world.y, -world.width, world.height};
    if (world.height < 0) world = {world.x, world.y + world.height, world.width, -world.height};
    return world;
}

// The check for a written position lets the first placement through even if it equals the initial
// values, because the Transform has not received them yet.
void RectTransform::SetPlacement(Vec2 anchorMin, Vec2 anchorMax, Vec2 sizeDelta, Vec2 anchoredPosition) {
    // Layout groups place every child every frame; the interface pass syncs the child right after its
    // group, so an unchanged placement costs nothing here.
    if (_anchorMin == anchorMin && _anchorMax == anchorMax && _sizeDelta == sizeDelta &&
        _anchoredPosition == anchoredPosition && _written)
        return;
    _anchorMin = anchorMin;
    _anchorMax = anchorMax;
    _sizeDelta = sizeDelta;
    _anchoredPosition = anchoredPosition;
    // The group's placement wins over a position written to the transform in the meantime.
    const Vec3 local = GetTransform().LocalPosition();
    // Recording the current position as already written makes the sync see no outside move, so it
    // keeps the anchored position just set.
    _written = Vec2(local.x, local.y);
    SyncSelf();
}

void RectTransform::OnEnable() {
    UISystem::MarkDirty();
}
void RectTransform::OnDisable() {
    UISystem::MarkDirty();
}

void RectTransform::OnTransformParentChanged() {
    UISystem::MarkDirty();
    // Reparenting with the world pose kept rewrote the local position; take it as the new placement.
    SyncSelf();
}

} // namespace engine::ui
