/*
 * Extends the base creation of balls by putting the catalogue's model for their level on them.
 * Failures fall in two groups: a wrong template destroys the item and gives null, while a missing
 * catalogue or model is only logged and the ball is returned without a model, still carrying its
 * record.
 */
#include "game/merge/DraggableFabric3D.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Prefab.h"
#include "game/catalogues/BallsContainer.h"
#include "game/merge/DraggableObject3D.h"

DraggableObject* DraggableFabric3D::CreateBall(const ItemData& data) {
    DraggableObject* item = DraggableFabric::CreateBall(data);
    if (!item) return nullptr;
    auto* item3D = dynamic_cast<DraggableObject3D*>(item);
    if (!item3D) {
        engine::Log::Error("DraggableFabric3D: the ball template has no DraggableObject3D, no ball made");
        engine::SceneObject::Destroy(&item->GetObject());
        return nullptr;
    }
    const BallsContainer* balls = Balls();
    // An empty catalogue is caught here, so GetConfig is asked only when at least one entry
    // exists. The log counts levels from one: level 0 is reported as 1.
    if (!balls || balls->BallsCount() == 0) {
        engine::Log::Error("DraggableFabric3D: no ball catalogue, the ball of level " +
                           std::to_string(data.Level + 1) + " has no model");
        return item;
    }
    const BallConfig& config = balls->GetConfig(data.Level);
    if (const engine::Prefab* model = config.VisualTemplate().Get())
        item3D->SetVisual(*model, config.VisualScale());
    else
        engine::Log::Error("DraggableFabric3D: no model template " + config.VisualTemplate().name);
    return item;
}
