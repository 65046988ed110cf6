#pragma once
// The rectangle of an interface element, placed in its parent's rectangle by anchors (fractions of the
// parent's size), a pivot (fraction of its own size), an anchored position (pivot relative to the anchors)
// and a size delta (size beyond the anchors' span). It drives the object's Transform: the local position is
// derived from the anchored values, and a position written straight to the Transform (a world-anchored view,
// a tween) is read back into the anchored position the next time the rectangle is asked. Under a
// screen-space canvas the world position is in screen pixels.

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"

namespace engine::ui {

class RectTransform final : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    /// A new interface element: an object with a rectangle, under `parent` (a root when none).
    static RectTransform& Create(std::string name, Transform* parent = nullptr);

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    Vec2 AnchoredPosition() const;
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetSizeDelta(Vec2 v);

    /// Lower-left and upper-right corners relative to the anchors' corners.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);

    /// The rectangle in its own space: relative to the pivot, in the parent's units.
    Rect GetRect() const;
    Vec2 Size() const { return GetRect().Size(); }
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// The rectangle in world space (screen pixels under a screen-space canvas); rotation is ignored, a
    /// mirrored rectangle is the area it covers.
    Rect WorldRect() const;
    bool ContainsWorldPoint(Vec2 p) const { return WorldRect().Contains(p); }

    /// The RectTransform of the parent object, if it has one.
    RectTransform* ParentRect() const;
    /// Writes the anchored values into the Transform (reading back an outside write first), for this
    /// rectangle and its ancestors.
    void Sync() const;
    /// Sync of this rectangle alone, for passes that walk the hierarchy top-down.
    void SyncLocal() const { SyncSelf(); }
    /// The same, with the parent's own-space rectangle already known (a top-down pass).
    void SyncLocal(const Rect& parentRect) const { SyncWith(parentRect); }
    /// GetRect with the parent's own-space rectangle already known.
    Rect RectIn(const Rect& parentRect) const;
    /// SyncLocal and RectIn at once, the transform already at hand (the interface pass, every frame).
    Rect SyncAndRect(const Rect& parentRect, Transform& transform) const;
    /// Anchors, size delta and anchored position at once (layout groups); nothing happens when they are
    /// already so.
    void SetPlacement(Vec2 anchorMin, Vec2 anchorMax, Vec2 sizeDelta, Vec2 anchoredPosition);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

private:
    void SyncSelf() const;
    void SyncWith(const Rect& parentRect) const;
    Vec2 AnchorReference() const;
    Rect ParentLocalRect() const;

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _sizeDelta{100, 100};
    mutable Vec2 _anchoredPosition{0, 0};
    // The local position last written, to tell an outside write from a stale one.
    mutable std::optional<Vec2> _written;
    // The parent's rectangle, looked up again only when the parent object changes.
    mutable const SceneObject* _parentObject = nullptr;
    mutable Ref<RectTransform> _parentRect;
};

} // namespace engine::ui
