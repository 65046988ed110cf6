/*
 * One pass over the row settles each child's width and the sum of them, then the width left over
 * becomes either growth of every slot or a shift of the whole row. A second pass walks the same
 * list by index, hands each child its rectangle through PlaceChild and moves on by slot and
 * spacing.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/ui/RectTransform.h"

namespace engine::ui {

void HorizontalLayoutGroup::SetLayout() {
    RectTransform* rt = OwnRect();
    if (!rt) return;
    const auto& children = LayoutChildren();
    if (children.empty()) return;
    const Vec2 size = rt->Size();
    const Vec2 inner{size.x - padding.left - padding.right, size.y - padding.top - padding.bottom};
    const float n = static_cast<float>(children.size());
    const float gaps = spacing * (n - 1);

    std::vector<float> widths;
    float total = 0;
    for (RectTransform* c : children) {
        float w = c->Size().x;
        if (childControlWidth && childForceExpandWidth) w = (inner.x - gaps) / n;
        widths.push_back(w);
        total += w;
    }
    // Spare width: shared between the slots when expanding, else it moves the block by the alignment.
    const float spare = inner.x - gaps - total;
    // With 300 inside the padding, spacing 10 and three children of 80, the spare is 40: each slot
    // grows by 13.3 when expanding, otherwise the row shifts by a fraction of 40. A negative spare
    // also shifts the row, so a fraction of 0.5 overhangs both sides equally.
    const float slotExtra = (childForceExpandWidth && spare > 0) ? spare / n : 0.0f;
    float x = padding.left;
    if (slotExtra == 0.0f) x += spare * AnchorFractionX(childAlignment);
    // PlaceChild counts y downwards from the top, hence the inverted fraction.
    const float fy = 1.0f - AnchorFractionY(childAlignment);
    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform& c = *children[i];
        float h = c.Size().y;
        if (childControlHeight && childForceExpandHeight) h = inner.y;
        const float y = padding.top + (inner.y - h) * fy;
        const float slot = widths[i] + slotExtra;
        const float cx = x + (slot - widths[i]) * AnchorFractionX(childAlignment);
        PlaceChild(c, {cx, y}, {widths[i], h});
        x += slot + spacing;
    }
}

} // namespace engine::ui
