#pragma once
// What the ball and bottle previews share: a camera that renders the model under a spawn point into a
// render texture for interface raw images, one model shown at a time, and the texture released with the
// preview. Nothing here is virtual; each preview says which model a level shows.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "game/previews/PreviewTexture.h"

namespace engine {
class Prefab;
}

class ModelPreview : public engine::Component {
public:
    struct Config {
        /// Renders the stage; its target becomes the preview's texture, and it is off while there is none.
        engine::Ref<engine::Camera> camera{};
        /// Parent of the shown model; the model takes its layer.
        engine::Ref<engine::Transform> spawnPoint{};
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    /// The picture; none until made.
    const std::shared_ptr<engine::RenderTexture>& RenderTexture() const { return _texture.Get(); }
    /// A texture of `size` for the camera; one made earlier is released first.
    void CreateTexture(PreviewTexture::Size size);

protected:
    /// The texture, made at `size` first when there is none.
    const std::shared_ptr<engine::RenderTexture>& TextureMadeAt(PreviewTexture::Size size);
    /// Stops the camera until a texture is made.
    void KeepCameraOff();
    /// Shows an instance of `model` scaled evenly in place of the model shown before (removed even when
    /// the new one cannot be shown: no model, no spawn point). Null when nothing is shown.
    engine::SceneObject* ShowModel(const engine::Prefab* model, float scale);
    /// Removes the shown model, if any.
    void HideModel();
    engine::SceneObject* ShownModel() const { return _shown.Get(); }
    void OnDestroy() override;

private:
    Config _config;
    PreviewTexture _texture;
    engine::Ref<engine::SceneObject> _shown;
};
