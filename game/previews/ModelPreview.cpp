/*
 * Pairs one texture with one shown model. PreviewTexture switches the camera on and off as the
 * texture comes and goes, while ShowModel replaces the model independently of it.
 */
#include "game/previews/ModelPreview.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/previews/PreviewModel.h"

void ModelPreview::CreateTexture(PreviewTexture::Size size) {
    _texture.Create(size, _config.camera);
}

const std::shared_ptr<engine::RenderTexture>& ModelPreview::TextureMadeAt(PreviewTexture::Size size) {
    if (!RenderTexture()) CreateTexture(size);
    return RenderTexture();
}

void ModelPreview::KeepCameraOff() {
    // With no texture yet, releasing only disables the camera.
    _texture.Release(_config.camera);
}

void ModelPreview::OnDestroy() {
    _texture.Release(_config.camera);
}

void ModelPreview::HideModel() {
    if (engine::SceneObject* shown = _shown.Get()) engine::SceneObject::Destroy(shown);
    _shown.Reset();
}

engine::SceneObject* ModelPreview::ShowModel(const engine::Prefab* model, float scale) {
    // Runs before the checks, so a failed call leaves an empty stage.
    HideModel();
    if (!model) return nullptr;
    if (!_config.spawnPoint) {
        engine::Log::Error("Preview " + GetObject().Name() + ": no spawn point, nothing is shown");
        return nullptr;
    }
    _shown = PreviewModel::Show(*model, *_config.spawnPoint, scale);
    // A null model returns silently above; callers log it with the template's name.
    return _shown.Get();
}
