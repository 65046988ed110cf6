#pragma once
// Places the children in a grid of equal cells, row by row from the upper left, with a fixed number of
// columns (or rows), or as many columns as fit the width. The grid as a whole is aligned in the padded
// rectangle by the child alignment.

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    /// Columns (or rows) of a fixed constraint; at least 1.
    int constraintCount = 2;

    void SetLayout() override;
    /// Columns and rows the children take now.
    glm::ivec2 CellCounts() const;
};

} // namespace engine::ui
