#pragma once
// Boots a headless app (seed 1) with an empty scene of the given name loaded, for benchmarks that build
// their own objects.

#include <memory>
#include <string>

#include "engine/app/App.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace bench {

inline std::unique_ptr<engine::App> BootHeadless(const std::string& scene) {
    engine::AppOptions o;
    o.headless = true;
    o.seed = 1;
    auto app = std::make_unique<engine::App>(o);
    engine::SceneRegistry::Register(scene, [](engine::Scene&) {});
    engine::SceneManager::LoadSceneImmediate(scene);
    return app;
}

} // namespace bench
