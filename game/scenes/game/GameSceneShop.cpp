/*
 * Sets up the shop parts that live in the game scene. The sell anchor, found by name, becomes a
 * drop target with a bucket picture and a point for the coin texts. A canvas for the board's texts
 * and the new-tier listener stand as root objects of their own and are built even when the anchor
 * is missing.
 */
#include "game/scenes/game/GameSceneShop.h"

#include <string>

#include "Gearbox/ObjectPool/PoolableObjectData.h"
#include "Gearbox/UserInterfaceManager/WindowData.h"
#include "Gearbox/WorldUI/WorldUIRenderer.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/merge/NewTierItemListener.h"
#include "game/merge/SellArea.h"
#include "game/scenes/game/GameSceneConfig.h"
#include "game/scenes/game/SceneAnchors.h"
#include "game/scenes/templates/GameSprites.h"
#include "game/scenes/templates/TemplateParts.h"
#include "game/scenes/templates/shop/ShopTemplates.h"

using engine::ui::RectTransform;

namespace {

// The board's floating texts draw under the rest of the interface.
constexpr int kBoardTextsSortingOrder = -1;

// The bucket faces the merge camera; its drop target sits on the Board layer like the cells', in front of
// the drag surface, so a release over the bucket meets it.
void BuildSellArea(engine::SceneObject& anchor, const GameSceneConfig& config) {
    const auto& c = config.GetShop().sellArea;
    TemplateParts::PutOnLayer(anchor, "Board");
    // Sized in X and Y from the asset and only 0.02 deep, so it acts as a thin plate.
    anchor.AddComponent<engine::BoxCollider>().SetSize({c.dropSize.x, c.dropSize.y, 0.02f});

    auto& bucket = engine::SceneObject::Create("Bucket", &anchor.GetTransform());
    // Copies only the merge camera's tilt about X; its other angles are not followed.
    bucket.GetTransform().SetLocalEulerAngles({config.GetMergeCamera().pose.eulerAngles.x, 0, 0});
    auto& icon = bucket.AddComponent<engine::SpriteRenderer>();
    icon.sprite = GameSprites::Get(GameSprites::kBucket);
    icon.color = c.normalColor;
    // Guards the division below. With no sprite, or one of zero width, the bucket keeps its
    // default scale.
    if (icon.sprite && icon.sprite->size.x > 0) {
        // Turns the wanted width in world units into a scale. A sprite 200 pixels wide at 100
        // pixels per unit is 2 units wide, so a `bucketSize` of 1 gives 1 * 100 / 200 = 0.5. The
        // same factor on all axes keeps the picture's proportions.
        const float scale = c.bucketSize * icon.sprite->pixelsPerUnit / icon.sprite->size.x;
        bucket.GetTransform().SetLocalScale({scale, scale, scale});
    }
    auto& spawnPoint =
        engine::SceneObject::Create("Coins Spawn Point", &anchor.GetTransform()).GetTransform();
    spawnPoint.SetLocalPosition(c.coinsOffset);

    // The icon gets `normalColor` above as well, so its first colour matches the resting one given
    // here.
    anchor.AddComponent<SellArea>().Configure(
        {.bucketIcon = icon,
         .normalColor = c.normalColor,
         .dragColor = c.dragColor,
         .coinsSpawnPoint = spawnPoint,
         .coinsData = &engine::AssetDatabase::Get<Gearbox::ObjectPool::PoolableObjectData>(
             ShopTemplates::kSellCoinsTextName),
         .coinsFormat = c.coinsFormat,
         .hapticType = c.hapticType});
}

void BuildBoardTexts(engine::Scene& scene, const ShopSceneConfig& shop) {
    engine::SceneObject& canvas = scene.CreateObject("Board Texts");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<engine::ui::Canvas>().sortingOrder = kBoardTextsSortingOrder;
    // The identifier comes from the shop's asset and is the only setting the renderer gets here.
    canvas.AddComponent<Gearbox::WorldUI::WorldUIRenderer>().Configure({.id = shop.worldRenderer});
}

} // namespace

void GameSceneShop::Build(engine::Scene& scene, const GameSceneConfig& config) {
    const ShopSceneConfig& shop = config.GetShop();
    // An unresolved anchor skips the sell area alone.
    if (engine::SceneObject* sellArea =
            SceneAnchors::Resolve(scene, SceneAnchors::kSellArea, "GameSceneShop"))
        BuildSellArea(*sellArea, config);
    BuildBoardTexts(scene, shop);
    scene.CreateObject("New Tier Listener")
        .AddComponent<NewTierItemListener>()
        .Configure({.newTierWindow = &engine::AssetDatabase::Get<Gearbox::UserInterfaceManager::WindowData>(
                        ShopTemplates::kNewTierWindowName),
                    .firstAnnouncedLevel = shop.newTierWindow.firstAnnouncedLevel,
                    .openDelay = shop.newTierWindow.openDelay});
}
