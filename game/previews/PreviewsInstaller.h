#pragma once
// Binds a scene's previews into its context: each ball preview under the identifier its viewers ask for
// (the buy button "Ball Buy", the new-tier window "Ball New Tier"), the bottle preview as the scene's
// single BottlePreview (the win window, the level rewards), and bottle previews by identifier where a
// scene shows several (the menu's pictures).

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/di/Installer.h"
#include "game/previews/BallPreview.h"
#include "game/previews/BottlePreview.h"

class PreviewsInstaller : public engine::SceneInstaller {
public:
    struct Config {
        std::vector<std::pair<std::string, engine::Ref<BallPreview>>> ballPreviews{};
        engine::Ref<BottlePreview> bottlePreview{};
        std::vector<std::pair<std::string, engine::Ref<BottlePreview>>> bottlePreviews{};
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    void InstallBindings(engine::Context& context) override;

private:
    Config _config;
};
