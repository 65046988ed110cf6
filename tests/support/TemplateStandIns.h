#pragma once
// Until every template the shipped content names is registered, empty stand-ins under those names, so the
// shipped catalogues load without errors in tests; a real template, once registered, always wins.

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetDatabase.h"
#include "engine/di/Prefab.h"

namespace testing_support {

/// Every template name an asset of <assets root>/config gives, by the keys that hold template names.
inline std::set<std::string> TemplateNamesInContent() {
    std::set<std::string> names;
    auto add = [&](const nlohmann::json& name) {
        if (name.is_string()) names.insert(name.get<std::string>());
    };
    const auto config = engine::AssetDatabase::Root() / "config";
    for (const auto& entry : std::filesystem::directory_iterator(config)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        const auto json = nlohmann::json::parse(in);
        for (const char* key : {"Template", "VisualTemplate", "Model"})
            if (json.contains(key)) add(json[key]);
        if (json.contains("Bottles"))
            for (const auto& pair : json["Bottles"])
                add(pair["Bottle"]);
    }
    return names;
}

/// Registers a stand-in for every template named by an asset of <assets root>/config that is not
/// registered yet.
inline void RegisterTemplateStandIns() {
    for (const auto& name : TemplateNamesInContent())
        if (!engine::PrefabRegistry::Contains(name))
            engine::PrefabRegistry::Register(name, [](engine::SceneObject&) {});
}

} // namespace testing_support
