#pragma once
// A small off-screen stage that shows one ball level at a time as a picture: its camera looks at the spawn
// point and renders into a render texture that interface raw images display (the buy button, the new-tier
// window, the win window's reward balls).

#include <memory>

#include "game/previews/ModelPreview.h"

class BallsContainer;

class BallPreview : public ModelPreview {
public:
    struct Config {
        PreviewTexture::Size size{256, 256};
        /// Make the texture as soon as the preview is created.
        bool createOnStart = false;
    };
    using ModelPreview::Configure;
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    /// The texture, made at the configured size first when there is none, so whoever shows the preview
    /// gets the same picture whatever the order in which it and the preview are created.
    const std::shared_ptr<engine::RenderTexture>& GetRenderTextureSafe();
    /// Shows the model of `level` (a level past the catalogue's end shows the last ball) in place of the
    /// one shown before.
    void Spawn(int level);
    /// The model now shown, or none.
    engine::SceneObject* LastBall() const { return ShownModel(); }

protected:
    void Inject(engine::Context& context) override;
    void OnCreate() override;

private:
    Config _config;
    const BallsContainer* _container = nullptr;
};
