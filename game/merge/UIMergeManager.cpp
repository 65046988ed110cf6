/*
 * Supplies the board with cells and positions for a flat interface. Screen pixels serve directly
 * as world x and y with z at 0, so no projection is needed. DoCells builds the cells under the
 * grid, registers each through AppendCell and then forces the layout.
 */
#include "game/merge/UIMergeManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Instantiator.h"
#include "engine/di/Prefab.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "game/merge/DraggableObject.h"
#include "game/merge/UICell.h"

void UIMergeManager::UpdatePosition(DraggableObject& obj, engine::Vec2 pointerPosition) {
    obj.GetTransform().SetPosition({pointerPosition.x, pointerPosition.y, 0});
}

engine::Vec3 UIMergeManager::GetWorldPositionOnGridFromUIPosition(engine::Vec2 uiPosition) {
    return {uiPosition.x, uiPosition.y, 0};
}

void UIMergeManager::DoCells(int rows, int columns) {
    engine::ui::GridLayoutGroup* grid = _config.grid.Get();
    if (!grid || !_config.cellTemplate) {
        // With both missing, the message names the grid.
        engine::Log::Error("UIMergeManager on " + GetObject().Name() + ": no " +
                           (grid ? "cell template" : "grid") + " configured; the board has no cells");
        return;
    }
    grid->constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = columns;
    // With 4 rows and 5 columns this makes 20 cells; index 7 falls in row 1, column 2, both
    // counted from 0.
    for (int i = 0; i < rows * columns; ++i) {
        engine::SceneObject& object =
            engine::Instantiator::Instantiate(*_config.cellTemplate, &grid->GetTransform());
        auto* cell = object.GetComponent<UICell>();
        // Each pass uses the same template, so a missing UICell shows on the first one, before any
        // cell is appended.
        if (!cell) {
            engine::Log::Error("UIMergeManager: the cell template " + _config.cellTemplate->Name() +
                               " has no UICell; the board has no cells");
            engine::SceneObject::Destroy(&object);
            return;
        }
        AppendCell(*cell);
    }
    // Items placed on this frame fly to the cells' positions, so the grid arranges them now.
    if (auto* rect = grid->GetComponent<engine::ui::RectTransform>())
        engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}
