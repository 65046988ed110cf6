/*
 * Turns a level into a ball model through the catalogue taken at injection. The base holds the
 * texture and the shown model; this class decides the size and when the texture is made.
 */
#include "game/previews/BallPreview.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Context.h"
#include "game/catalogues/BallsContainer.h"

void BallPreview::Inject(engine::Context& context) {
    _container = context.TryResolve<BallsContainer>();
}

void BallPreview::OnCreate() {
    // A viewer may already have had the texture made; creating another would release the one it
    // shows.
    if (RenderTexture()) return;
    if (_config.createOnStart)
        CreateTexture(_config.size);
    else
        KeepCameraOff();
}

const std::shared_ptr<engine::RenderTexture>& BallPreview::GetRenderTextureSafe() {
    return TextureMadeAt(_config.size);
}

void BallPreview::Spawn(int level) {
    if (!_container || _container->BallsCount() == 0) {
        HideModel();
        // Levels count from zero but are logged from one: level 0 reads as "level 1".
        engine::Log::Error("BallPreview " + GetObject().Name() + ": no ball catalogue, level " +
                           std::to_string(level + 1) + " is not shown");
        return;
    }
    const BallConfig& config = _container->GetConfig(level);
    // ShowModel logs a missing spawn point itself, so only an empty template reference is reported
    // here.
    if (!ShowModel(config.VisualTemplate().Get(), config.VisualScale()) && !config.VisualTemplate())
        engine::Log::Error("BallPreview " + GetObject().Name() + ": no model template \"" +
                           config.VisualTemplate().name + "\"");
}
