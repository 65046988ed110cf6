/*
 * Puts a text button on the given canvas, with its look taken from the menu scene's asset, and
 * adds a click sound and the return to the menu.
 */
#include "game/scenes/game/GameSceneMenuButton.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/SceneObject.h"
#include "game/navigation/GoToMenuButton.h"
#include "game/scenes/menu/MenuSceneConfig.h"
#include "game/scenes/menu/TextButton.h"
#include "game/services/sounds/UIClickButton.h"

void GameSceneMenuButton::Build(engine::Transform& canvas) {
    const auto& look =
        engine::AssetDatabase::Get<MenuSceneConfig>(MenuSceneConfig::kAssetName).GetGameSceneMenuButton();
    // Negated because the offset counts inwards from the corner: {20, 30} becomes {-20, -30}.
    auto& button = TextButton::Build(canvas, "Menu Button", look, {1, 1}, {-look.offset.x, -look.offset.y});
    button.AddComponent<UIClickButton>().Configure({.place = SoundPlace::Menu});
    button.AddComponent<GoToMenuButton>();
}
