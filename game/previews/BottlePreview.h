#pragma once
// A small off-screen stage that shows a bottle level as a portrait picture (the win window's newly met
// bottle, the menu's row of levels): its camera renders the model at the spawn point into a render texture
// made as soon as the preview is created.

#include "game/previews/ModelPreview.h"

class DestructibleObjectsConfig;

class BottlePreview : public ModelPreview {
public:
    struct Config {
        PreviewTexture::Size size{256, 512};
        /// The bottle level shown as soon as the preview is created (a stage that always shows one
        /// bottle, as the menu's); -1 shows none until Spawn.
        int showLevelOnCreate = -1;
    };
    using ModelPreview::Configure;
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    /// The texture, made first when there is none yet (a viewer created before the preview).
    const std::shared_ptr<engine::RenderTexture>& GetRenderTextureSafe() {
        return TextureMadeAt(_config.size);
    }
    /// Shows the model of bottle `level` (clamped into the catalogue) at the spawn point, in place of the
    /// one shown before: two models on one stage would draw into each other.
    void Spawn(int level);
    /// The model now shown, or none.
    engine::SceneObject* LastBottle() const { return ShownModel(); }

protected:
    void Inject(engine::Context& context) override;
    void OnCreate() override;

private:
    Config _config;
    const DestructibleObjectsConfig* _container = nullptr;
};
