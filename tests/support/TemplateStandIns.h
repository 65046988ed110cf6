#pragma once
// Until every template the shipped content names is registered, empty stand-ins under those names, so the
// shipped catalogues load without errors in tests; a real template, once registered, always wins.

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetDatabase.h"
#include "engine/di/Prefab.h"

namespace testing_support {

/// Registers a stand-in for every template named by an asset of <assets root>/config that is not
/// registered yet.
inline void RegisterTemplateStandIns() {
    auto need = [](const nlohmann::json& name) {
        if (name.is_string() && !engine::PrefabRegistry::Contains(name.get<std::string>()))
            engine::PrefabRegistry::Register(name.get<std::string>(), [](engine::SceneObject&) {});
    };
    const auto config = engine::AssetDatabase::Root() / "config";
    for (const auto& entry : std::filesystem::directory_iterator(config)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        const auto json = nlohmann::json::parse(in);
        for (const char* key : {"Template", "VisualTemplate", "Model"})
            if (json.contains(key)) need(json[key]);
        if (json.contains("Bottles"))
            for (const auto& pair : json["Bottles"])
                need(pair["Bottle"]);
    }
}

} // namespace testing_support
