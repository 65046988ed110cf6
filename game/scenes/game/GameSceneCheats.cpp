/*
 * Lays an invisible button over each corner of the screen, on a canvas of its own that sorts
 * behind the scene's interface. The buttons go to CheatsWindowListener together with the queue,
 * the cheats window and the developer key from the loaded assets, and the same canvas also carries
 * FPSLocker with its target rate.
 */
#include "game/scenes/game/GameSceneCheats.h"

#include <array>
#include <string>

#include "Gearbox/UserInterfaceManager/WindowData.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/cheats/CheatsWindowListener.h"
#include "game/cheats/FPSLocker.h"
#include "game/scenes/templates/cheats/CheatsConfig.h"
#include "game/scenes/templates/cheats/CheatsTemplates.h"

namespace {

// Behind the scene's own interface (sorting order 0): a control over a corner keeps its presses.
constexpr int kKeypadSortingOrder = -10;

} // namespace

void GameSceneCheats::Build(engine::Scene& scene) {
    const auto& config = engine::AssetDatabase::Get<CheatsConfig>(CheatsConfig::kAssetName);
    const CheatsConfig::Keypad& keypad = config.GetKeypad();
    engine::SceneObject& canvas = scene.CreateObject("Cheats Keypad");
    canvas.AddComponent<engine::ui::RectTransform>();
    canvas.AddComponent<engine::ui::Canvas>().sortingOrder = kKeypadSortingOrder;

    // Numbers 1 to 4: top left, top right, bottom left, bottom right.
    const std::array<engine::Vec2, 4> corners{{{0, 1}, {1, 1}, {0, 0}, {1, 0}}};
    std::vector<engine::Ref<engine::ui::Button>> buttons;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        auto& rect =
            engine::ui::RectTransform::Create("Keypad " + std::to_string(i + 1), &canvas.GetTransform());
        // Anchors and pivot share the corner, so the square lies wholly inside the canvas. For the
        // top right corner {1, 1} and size 200, it reaches 200 units to the left and 200 down from
        // that corner.
        rect.SetAnchors(corners[i], corners[i]);
        rect.SetPivot(corners[i]);
        rect.SetSizeDelta(engine::Vec2(keypad.size));
        rect.SetAnchoredPosition({0, 0});
        rect.GetObject().AddComponent<engine::ui::Image>().SetColor(engine::Color(0, 0, 0, 0));
        // The position in the list follows the corner order, so index 0 is Keypad 1; reordering
        // the corners changes which button has which number.
        buttons.emplace_back(&rect.GetObject().AddComponent<engine::ui::Button>());
    }
    canvas.AddComponent<CheatsWindowListener>().Configure(
        {.cheatsWindow = &engine::AssetDatabase::Get<Gearbox::UserInterfaceManager::WindowData>(
             CheatsTemplates::kCheatsWindowAsset),
         .queue = keypad.queue,
         .buttons = buttons,
         .developerKey = keypad.developerKeyCode});
    canvas.AddComponent<FPSLocker>().Configure({.targetFPS = config.GetFps().targetFPS});
}
