#pragma once
// Base of the components that place the child rectangles of their object: padding inside the own
// rectangle, alignment of the children as a block, and the list of children that take part (active ones
// with a rectangle). The interface pass runs every group once per frame, parents before children;
// LayoutRebuilder runs them at once.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/TextAnchor.h"

namespace engine::ui {

class RectTransform;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    /// Places the children now.
    virtual void SetLayout() = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Active children with a rectangle, in order (looked up again when the interface changes).
    const std::vector<RectTransform*>& LayoutChildren() const;
    RectTransform* OwnRect() const;
    /// Puts a child at an offset from the upper-left corner of the own rectangle, with a size; the child is
    /// anchored to that corner.
    static void PlaceChild(RectTransform& child, Vec2 offsetFromTopLeft, Vec2 size);

private:
    mutable std::vector<RectTransform*> _children;
    mutable std::uint64_t _childrenVersion = ~std::uint64_t(0);
    mutable Ref<RectTransform> _rect;
};

} // namespace engine::ui
