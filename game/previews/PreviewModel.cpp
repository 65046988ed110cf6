/*
 * Instantiates a model under the spawn point, then sets its scale and layer.
 */
#include "game/previews/PreviewModel.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Instantiator.h"

namespace PreviewModel {

engine::SceneObject& Show(const engine::Prefab& model, engine::Transform& spawnPoint, float scale) {
    engine::SceneObject& shown = engine::Instantiator::Instantiate(model, &spawnPoint);
    // Replaces the template's own root scale rather than multiplying it.
    shown.GetTransform().SetLocalScale({scale, scale, scale});
    PutOnLayer(shown, spawnPoint.GetObject().Layer());
    return shown;
}

// Recurses depth first through the children, overwriting whatever layer each part had.
void PutOnLayer(engine::SceneObject& root, int layer) {
    root.SetLayer(layer);
    engine::Transform& t = root.GetTransform();
    for (std::size_t i = 0; i < t.ChildCount(); ++i)
        PutOnLayer(t.GetChild(i).GetObject(), layer);
}

} // namespace PreviewModel
