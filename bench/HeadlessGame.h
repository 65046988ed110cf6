#pragma once
// Boots the whole game headless on a data directory, as the executable does (templates, the project context
// and the scenes registered), for the programs that let the autoplay player play it.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/app/App.h"
#include "game/scenes/GameProject.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/templates/GameTemplates.h"

namespace bench {

inline std::unique_ptr<engine::App> BootGame(const std::string& dataDir, std::uint64_t seed) {
    engine::AppOptions options;
    options.headless = true;
    options.seed = seed;
    options.dataDir = dataDir;
    options.assetsDir = SHATTERLANE_ASSETS_DIR;
    auto app = std::make_unique<engine::App>(options);
    RegisterGameTemplates();
    GameProject::Install();
    RegisterGameScenes();
    return app;
}

} // namespace bench
