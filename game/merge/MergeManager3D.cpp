/*
 * Lays the merge board out in the 3D scene and turns screen positions into places on it. Start
 * readies the background, builds the cells through InitBoard, which calls DoCells, and then sets
 * the sell area's height by the first cell. During a drag UpdatePosition casts a ray from the
 * camera and puts the item where it hits; at the release GetDropInteractable looks for a target in
 * the interface and then among the colliders.
 */
#include "game/merge/MergeManager3D.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Instantiator.h"
#include "engine/di/Prefab.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/merge/Cell.h"
#include "game/merge/CellsConfig.h"
#include "game/merge/DraggableObject.h"
#include "game/merge/IDropInteractable.h"

namespace {
constexpr float kRayReach = 100.0f;
}

void MergeManager3D::Start() {
    _camera = engine::Camera::Main();
    if (engine::Transform* background = _config.background.Get()) {
        background->GetObject().SetActive(true);
        const engine::Vec3 scale = background->LocalScale();
        background->SetLocalScale({scale.x, static_cast<float>(CellsSettings().GetRowsCount()), scale.z});
    }
    engine::Transform* sellArea = _config.sellArea.Get();
    if (sellArea) sellArea->GetObject().SetActive(true);
    InitBoard();
    // Read after InitBoard, as the cells do not exist before it. The first cell is in the top row,
    // so the sell area's offset counts from there.
    const auto cells = Cells();
    if (sellArea && !cells.empty()) {
        engine::Vec3 at = sellArea->Position();
        at.y = cells.front()->GetTransform().Position().y + _config.sellAreaYOffset;
        sellArea->SetPosition(at);
    }
}

void MergeManager3D::OnEnable() {
    if (engine::Transform* sellArea = _config.sellArea.Get()) sellArea->GetObject().SetActive(true);
}

void MergeManager3D::OnDisable() {
    if (engine::Transform* sellArea = _config.sellArea.Get()) sellArea->GetObject().SetActive(false);
}

std::vector<engine::Vec3> MergeManager3D::GetCellsPositions(int rows, int columns) const {
    const engine::Vec3 p = _config.cellsParent ? _config.cellsParent->Position() : GetTransform().Position();
    const float s = _config.step;
    // Centres the grid on p: with p at 0, step 1, 3 rows and 4 columns, top is 1.5 - 0.5 = 1 and
    // left is -2 + 0.5 = -1.5, so x runs from -1.5 to 1.5 and y from 1 to -1.
    const float top = p.y + static_cast<float>(rows) * 0.5f * s - 0.5f * s;
    const float left = p.x - static_cast<float>(columns) * 0.5f * s + 0.5f * s;
    std::vector<engine::Vec3> out;
    // Negative counts are clamped, since casting them to an unsigned size would ask for a huge
    // reservation.
    out.reserve(static_cast<std::size_t>(std::max(rows, 0) * std::max(columns, 0)));
    // Row by row from the top left; through AppendCell this order becomes the index of the saved
    // records.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            out.emplace_back(left + static_cast<float>(c) * s, top - static_cast<float>(r) * s, p.z);
    return out;
}

void MergeManager3D::DoCells(int rows, int columns) {
    if (!_config.cellTemplate) {
        engine::Log::Error("MergeManager3D: no cell template configured, the board has no cells");
        return;
    }
    engine::Transform* parent = _config.cellsParent ? _config.cellsParent.Get() : &GetTransform();
    for (const engine::Vec3& position : GetCellsPositions(rows, columns)) {
        auto* cell = engine::Instantiator::Instantiate<Cell>(*_config.cellTemplate, parent);
        if (!cell) {
            engine::Log::Error("MergeManager3D: the cell template " + _config.cellTemplate->Name() +
                               " has no Cell");
            return;
        }
        cell->GetTransform().SetPosition(position);
        AppendCell(*cell);
    }
}

// The point and the object are written only on a hit, so callers must not rely on them after
// false.
bool MergeManager3D::RaycastFromScreen(engine::Vec2 screen, engine::LayerMask mask, engine::Vec3& point,
                                       engine::SceneObject** object) const {
    const engine::Camera* camera = _camera ? _camera.Get() : engine::Camera::Main();
    if (!camera) return false;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(screen), hit, kRayReach, mask)) return false;
    point = hit.point;
    if (object) *object = hit.collider ? &hit.collider->GetObject() : nullptr;
    return true;
}

void MergeManager3D::UpdatePosition(DraggableObject& obj, engine::Vec2 pointerPosition) {
    engine::Vec3 point;
    // On a miss the item stays where it was.
    if (!RaycastFromScreen(pointerPosition, _config.dragMask, point, nullptr)) return;
    const engine::Camera* camera = _camera ? _camera.Get() : engine::Camera::Main();
    if (camera && _config.dragLift > 0) {
        // Back along the same ray, so the item stays under the finger while it rises off the board.
        const engine::Vec3 toCamera = camera->GetTransform().Position() - point;
        const float distance = glm::length(toCamera);
        // The lift is at most half the way to the camera: a lift of 2 at distance 3 becomes 1.5.
        // The distance test avoids dividing by zero when the camera is at the hit point.
        if (distance > 1e-4f) point += toCamera / distance * std::min(_config.dragLift, distance * 0.5f);
    }
    obj.GetTransform().SetPosition(point);
}

engine::Vec3 MergeManager3D::GetWorldPositionOnGridFromUIPosition(engine::Vec2 uiPosition) {
    engine::Vec3 point;
    if (RaycastFromScreen(uiPosition, _config.dragMask, point, nullptr)) return point;
    return {uiPosition.x, uiPosition.y, 0.0f};
}

IDropInteractable* MergeManager3D::GetDropInteractable(engine::Vec2 screenPosition) {
    // The interface is asked first, so a target drawn over the board wins over the cell behind it.
    if (IDropInteractable* target = MergeManager::GetDropInteractable(screenPosition)) return target;
    engine::Vec3 point;
    engine::SceneObject* object = nullptr;
    if (!RaycastFromScreen(screenPosition, _config.interactablesMask, point, &object) || !object)
        return nullptr;
    // Only the hit object's own target: a collider under a cell is not that cell's way in.
    return object->GetComponent<IDropInteractable>();
}
