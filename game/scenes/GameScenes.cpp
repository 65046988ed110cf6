/*
 * Registers the four scenes, building the boot scene here and leaving the others to their own
 * classes. Boot shows a backdrop while SDKInit waits for the platform and then opens the next
 * scene.
 */
#include "game/scenes/GameScenes.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/catalogues/LevelsContainer.h"
#include "game/scenes/SDKInit.h"
#include "game/scenes/SceneBackdrop.h"
#include "game/scenes/bonus/BonusScene.h"
#include "game/scenes/game/GameScene.h"
#include "game/scenes/menu/MenuScene.h"

namespace {
void BuildBoot(engine::Scene& scene) {
    auto& levels = engine::AssetDatabase::Get<LevelsContainer>("LevelsContainer");
    // Called directly, so the bindings are in the scene's context before SDKInit is created.
    levels.InstallBindings(scene.GetContext());
    scene.CreateObject("SDKInit").AddComponent<SDKInit>().Configure({.levelsContainer = &levels});
    SceneBackdrop::Build(scene, "Shatterlane", "Loading\u2026");
}

} // namespace

void GameScenes::Register() {
    engine::SceneRegistry::Register(Boot, BuildBoot, 0);
    MenuScene::Register();
    GameScene::Register();
    BonusScene::Register();
}
