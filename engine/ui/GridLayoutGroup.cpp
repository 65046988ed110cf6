/*
 * Derives the column and row counts from the constraint and the number of children, then aligns
 * the block of cells in the padded rectangle and places the children row by row.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine::ui {

glm::ivec2 GridLayoutGroup::CellCounts() const {
    const int n = static_cast<int>(LayoutChildren().size());
    const int fixed = std::max(1, constraintCount);
    int columns = 1;
    switch (constraint) {
    case Constraint::FixedColumnCount:
        columns = fixed;
        break;
    case Constraint::FixedRowCount:
        // Rounds up: 7 children in 3 rows need 3 columns.
        columns = std::max(1, (n + fixed - 1) / fixed);
        break;
    case Constraint::Flexible: {
        const RectTransform* rt = OwnRect();
        const float width = rt ? rt->Size().x - padding.left - padding.right : 0.0f;
        const float step = cellSize.x + spacing.x;
        // The last column needs no spacing after it, so one spacing is added to the width: 320
        // wide with cells of 100 and gaps of 10 gives 330 / 110 = 3 columns. The 0.001 keeps
        // rounding from losing a column that fits exactly.
        columns =
            step > 0 ? std::max(1, static_cast<int>(std::floor((width + spacing.x + 0.001f) / step))) : 1;
        break;
    }
    }
    if (constraint != Constraint::FixedColumnCount) columns = std::min(columns, std::max(1, n));
    // Rows always follow from the columns: 5 children with 4 fixed rows get 2 columns and so fill
    // 3 rows.
    const int rows = std::max(1, (n + columns - 1) / columns);
    return {columns, rows};
}

void GridLayoutGroup::SetLayout() {
    RectTransform* rt = OwnRect();
    if (!rt) return;
    const auto& children = LayoutChildren();
    if (children.empty()) return;
    const glm::ivec2 counts = CellCounts();
    const int columns = counts.x;
    // Two children in four fixed columns are aligned as a block two cells wide.
    const int usedColumns = std::min(columns, static_cast<int>(children.size()));
    const Vec2 size = rt->Size();
    const Vec2 block{usedColumns * cellSize.x + (usedColumns - 1) * spacing.x,
                     counts.y * cellSize.y + (counts.y - 1) * spacing.y};
    const Vec2 inner{size.x - padding.left - padding.right, size.y - padding.top - padding.bottom};
    const Vec2 start{padding.left + (inner.x - block.x) * AnchorFractionX(childAlignment),
                     padding.top + (inner.y - block.y) * (1.0f - AnchorFractionY(childAlignment))};
    for (std::size_t i = 0; i < children.size(); ++i) {
        const int col = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        PlaceChild(*children[i],
                   {start.x + col * (cellSize.x + spacing.x), start.y + row * (cellSize.y + spacing.y)},
                   cellSize);
    }
}

} // namespace engine::ui
