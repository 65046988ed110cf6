#include "game/scenes/GameScenes.h"

#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/catalogues/LevelsContainer.h"
#include "game/scenes/SDKInit.h"

namespace {
void BuildBoot(engine::Scene& scene) {
    auto& levels = engine::AssetDatabase::Get<LevelsContainer>("LevelsContainer");
    levels.InstallBindings(scene.GetContext());
    scene.CreateObject("SDKInit").AddComponent<SDKInit>().SetLevelsContainer(levels);
}

void RegisterPlaceholder(const std::string& path) {
    if (engine::SceneRegistry::Find(path)) return;
    engine::SceneRegistry::Register(path, [path](engine::Scene& scene) {
        engine::AssetDatabase::Get<LevelsContainer>("LevelsContainer").InstallBindings(scene.GetContext());
        scene.CreateObject("Placeholder " + path);
    });
}
} // namespace

void GameScenes::Register() {
    engine::SceneRegistry::Register(Boot, BuildBoot, 0);
    RegisterPlaceholder(Menu);
    RegisterPlaceholder(Game);
    RegisterPlaceholder(Bonus);
}
