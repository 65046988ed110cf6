#pragma once
// The board of the game scene: a vertical grid of cells around the cells' parent, facing the merge camera,
// `step` apart both across and down (cell 0 top left). A dragged item follows the pointer, lifted off the
// drag surface towards the camera, and a drop lands on the 3D target the camera ray meets at the release
// point.

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "game/merge/MergeManager.h"

namespace engine {
class Camera;
class Prefab;
class Transform;
} // namespace engine

class MergeManager3D : public MergeManager {
public:
    struct Config {
        /// Layers of the drag surface the pointer ray meets while dragging.
        engine::LayerMask dragMask{};
        /// Layers of the 3D drop targets.
        engine::LayerMask interactablesMask{};
        /// One cell; its root carries the Cell.
        const engine::Prefab* cellTemplate = nullptr;
        /// Parent of the cells; its position is the centre of the grid.
        engine::Ref<engine::Transform> cellsParent{};
        /// Distance between neighbouring cell centres, across and down.
        float step = 1.0f;
        /// The board's backing, one unit high per row in its own space: its height scale is the row count.
        engine::Ref<engine::Transform> background{};
        /// Moved to `sellAreaYOffset` above cell 0 once the cells exist; shown while the board is.
        engine::Ref<engine::Transform> sellArea{};
        float sellAreaYOffset = 0.0f;
        /// World units a dragged item is held off the drag surface towards the camera, on the pointer's
        /// ray, so it stays under the finger and is drawn over the items it passes.
        float dragLift = 0.0f;
    };
    using MergeManager::Configure;
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    /// Centres of a rows x columns grid in cell index order (row by row from the top, left to right).
    std::vector<engine::Vec3> GetCellsPositions(int rows, int columns) const;

    void UpdatePosition(DraggableObject& obj, engine::Vec2 pointerPosition) override;
    /// The point of the drag surface under `uiPosition`, or `uiPosition` itself when none is there.
    engine::Vec3 GetWorldPositionOnGridFromUIPosition(engine::Vec2 uiPosition) override;
    /// An interface target first; else the drop target carried by the collider the camera ray through
    /// `screenPosition` meets first on the interactables' layers.
    IDropInteractable* GetDropInteractable(engine::Vec2 screenPosition) override;

protected:
    void Start() override;
    /// The sell area is not under the board's object; it goes and comes back with the board.
    void OnEnable() override;
    void OnDisable() override;
    void DoCells(int rows, int columns) override;

private:
    /// The first hit of the camera ray through a screen point on `mask`, within reach.
    bool RaycastFromScreen(engine::Vec2 screen, engine::LayerMask mask, engine::Vec3& point,
                           engine::SceneObject** object) const;

    Config _config;
    engine::Ref<engine::Camera> _camera;
};
