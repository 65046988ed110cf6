#include "game/scenes/GameScenes.h"

#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/catalogues/LevelsContainer.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/SDKInit.h"
#include "game/scenes/SceneBackdrop.h"

namespace {
void BuildBoot(engine::Scene& scene) {
    auto& levels = engine::AssetDatabase::Get<LevelsContainer>("LevelsContainer");
    levels.InstallBindings(scene.GetContext());
    scene.CreateObject("SDKInit").AddComponent<SDKInit>().Configure({.levelsContainer = &levels});
    SceneBackdrop::Build(scene, "Shatterlane", "Loading\u2026");
}

// Stand-ins until the real scenes exist: they bind the catalogues like the real ones and show their name.
void RegisterPlaceholder(const std::string& path, const std::string& title) {
    if (engine::SceneRegistry::Find(path)) return;
    engine::SceneRegistry::Register(path, [path, title](engine::Scene& scene) {
        engine::AssetDatabase::Get<LevelsContainer>("LevelsContainer").InstallBindings(scene.GetContext());
        scene.CreateObject("Placeholder " + path);
        SceneBackdrop::Build(scene, "Shatterlane", title);
    });
}
} // namespace

void GameScenes::Register() {
    engine::SceneRegistry::Register(Boot, BuildBoot, 0);
    MenuScene::Register();
    GameScene::Register();
    RegisterPlaceholder(Bonus, "Bonus level");
}
