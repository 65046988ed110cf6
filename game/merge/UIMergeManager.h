#pragma once
// The flat board: cells are interface rectangles arranged row by row by a grid layout, an item follows the
// pointer in screen pixels under a parent drawn above the grid, and drop targets are found by the base
// interface raycast. Used by test and tool scenes; the game scene plays the 3D board.

#include "engine/core/Ref.h"
#include "game/merge/MergeManager.h"

namespace engine {
class Prefab;
class Transform;
namespace ui {
class GridLayoutGroup;
}
} // namespace engine

class UIMergeManager : public MergeManager {
public:
    struct Config {
        /// Holds an item while it is dragged or flying, so it is drawn above the grid.
        engine::Ref<engine::Transform> parentToDrag{};
        /// Arranges the cells; its column count is set from the cells config.
        engine::Ref<engine::ui::GridLayoutGroup> grid{};
        /// One cell; must carry a UICell.
        const engine::Prefab* cellTemplate = nullptr;
    };
    using MergeManager::Configure;
    using MergeManager::GetConfig;
    void Configure(const Config& config) { _config = config; }
    const Config& GetUIConfig() const { return _config; }

    engine::Transform* ParentToDrag() const { return _config.parentToDrag.Get(); }

    void UpdatePosition(DraggableObject& obj, engine::Vec2 pointerPosition) override;
    /// Interface positions are already board positions.
    engine::Vec3 GetWorldPositionOnGridFromUIPosition(engine::Vec2 uiPosition) override;

protected:
    void DoCells(int rows, int columns) override;

private:
    Config _config;
};
