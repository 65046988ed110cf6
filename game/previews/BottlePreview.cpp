/*
 * Looks up a bottle level's model and scale in the injected catalogue and has the base show it.
 * Creation makes the texture first, then shows the configured level, if any.
 */
#include "game/previews/BottlePreview.h"

#include <string>

#include "engine/assets/AssetReader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Context.h"
#include "game/catalogues/DestructibleObjectsConfig.h"

void BottlePreview::Inject(engine::Context& context) {
    _container = context.TryResolve<DestructibleObjectsConfig>();
}

void BottlePreview::OnCreate() {
    if (!RenderTexture()) CreateTexture(_config.size);
    // Level 0 is a real bottle, so only negative values mean none.
    if (_config.showLevelOnCreate >= 0) Spawn(_config.showLevelOnCreate);
}

void BottlePreview::Spawn(int level) {
    if (!_container || _container->BottlesCount() == 0) {
        // Clears the stage, so the previous bottle is not left standing for a level that failed.
        HideModel();
        engine::Log::Error("BottlePreview " + GetObject().Name() + ": no bottle catalogue, level " +
                           std::to_string(level + 1) + " is not shown");
        return;
    }
    const engine::PrefabRef& model = _container->GetModel(level);
    // An instance keeps its template's local position; zeroing it puts the bottle exactly on the
    // spawn point.
    if (engine::SceneObject* shown = ShowModel(model.Get(), _container->GetModelScale(level)))
        shown->GetTransform().SetLocalPosition({0, 0, 0});
    else if (!model)
        engine::Log::Error("BottlePreview " + GetObject().Name() + ": no model template \"" + model.name +
                           "\"");
}
