/*
 * Adds the shop to a game scene whose roots already include the interface canvas and the sell area
 * anchor. Both are found by name; if one is absent, an error is logged and only the piece that
 * hangs on it is left out. The canvas for floating texts and the new-tier listener are created in
 * either case. Within each piece the visible parts are built first and then handed to the
 * component that drives them.
 */
#include "game/scenes/GameSceneShop.h"

#include <string>

#include "Gearbox/ObjectPool/PoolableObjectData.h"
#include "Gearbox/UserInterfaceManager/WindowData.h"
#include "Gearbox/WorldUI/WorldUIRenderer.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Grayscale.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/merge/NewTierItemListener.h"
#include "game/merge/SellArea.h"
#include "game/merge/UIBuyButton.h"
#include "game/scenes/GameSceneConfig.h"
#include "game/scenes/ShopTemplates.h"
#include "game/scenes/TemplateParts.h"

using engine::Vec2;
using engine::ui::RectTransform;

namespace {

// These two names must match the ones GameScene gives its objects, since the lookup compares whole
// strings.
constexpr const char* kInterfaceName = "Interface";
constexpr const char* kSellAreaName = "Sell Area";
// The board's floating texts draw under the rest of the interface.
constexpr int kBoardTextsSortingOrder = -1;

// Looks at root objects only, not their children, and returns the first match. The result is null
// after a logged error, so callers have to test it.
engine::SceneObject* Root(engine::Scene& scene, const std::string& name) {
    for (const auto& root : scene.Roots())
        if (root && root->Name() == name) return root.get();
    engine::Log::Error("GameSceneShop: the game scene has no '" + name + "'; the shop is built without it");
    return nullptr;
}

// One point serves as both anchors, so the element does not stretch with its parent: `size` is its
// real size, and `position` runs from the anchor point to the pivot.
RectTransform& Element(const std::string& name, engine::Transform& parent, Vec2 anchor, Vec2 pivot,
                       Vec2 position, Vec2 size) {
    auto& rect = RectTransform::Create(name, &parent);
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

// Text stays on one line and is no raycast target, so a tap on a label is not caught by the text
// lying over the button.
engine::ui::Text& Label(RectTransform& rect, float fontSize, const engine::Color& color,
                        engine::ui::TextAnchor alignment) {
    auto& text = rect.GetObject().AddComponent<engine::ui::Text>();
    text.fontSize = fontSize;
    text.SetColor(color);
    text.alignment = alignment;
    text.wordWrap = false;
    text.SetRaycastTarget(false);
    return text;
}

// The button's body (background, picture, level badge, counter) greys out when a tap cannot buy; the
// price stays outside it so its red reads as red.
void BuildBuyButton(engine::Transform& interface, const ShopSceneConfig::BuyButton& c) {
    // Anchor and pivot are both the bottom left corner, so the configured position is the gap
    // between the button's corner and the interface's corner.
    auto& button = Element("Buy Button", interface, {0, 0}, {0, 0}, c.position, c.size);
    button.GetObject().AddComponent<engine::ui::Button>();

    // Fills the button exactly, which lets parts placed under the body and parts placed under the
    // button share the same coordinates.
    auto& body = RectTransform::Create("Body", &button.GetTransform());
    body.SetAnchors({0, 0}, {1, 1});
    body.SetSizeDelta({0, 0});
    // The icon, badge and texts give up their raycast targets, which leaves this background to
    // receive the tap.
    auto& background = body.GetObject().AddComponent<engine::ui::Image>();
    background.sprite = "RoundedRect";
    background.type = engine::ui::Image::Type::Sliced;
    background.SetColor(c.color);
    auto& grey = body.GetObject().AddComponent<engine::ui::Grayscale>();

    // The gap above and below the picture is reused at its left: a button 200 high with a 160 icon
    // gets 20 on all three sides.
    const float margin = (c.size.y - c.iconSize) * 0.5f;
    auto& icon =
        Element("Ball Icon", body.GetTransform(), {0, 0.5f}, {0, 0.5f}, {margin, 0}, {c.iconSize, c.iconSize})
            .GetObject()
            .AddComponent<engine::ui::RawImage>();
    icon.SetRaycastTarget(false);
    icon.uvRect = {c.iconUv.x, c.iconUv.y, c.iconUv.z, c.iconUv.w};
    // The badge's size follows its font, and its centre sits 0.45 of that size in from the icon's
    // lower left corner. A font size of 40 gives a badge of 60 centred 27 in, so it sticks out 3
    // past the icon's left and bottom edges.
    const float badge = c.levelFontSize * 1.5f;
    auto& badgeRect = Element("Level Badge", body.GetTransform(), {0, 0}, {0.5f, 0.5f},
                              {margin + badge * 0.45f, margin + badge * 0.45f}, {badge, badge});
    auto& badgeImage = badgeRect.GetObject().AddComponent<engine::ui::Image>();
    badgeImage.sprite = "Circle";
    badgeImage.SetColor(c.badgeColor);
    badgeImage.SetRaycastTarget(false);
    auto& levelRect = RectTransform::Create("Level", &badgeRect.GetTransform());
    levelRect.SetAnchors({0, 0}, {1, 1});
    levelRect.SetSizeDelta({0, 0});
    auto& level = Label(levelRect, c.levelFontSize, c.textColor, engine::ui::TextAnchor::MiddleCenter);

    // The texts share the part right of the picture: the counter above, the price below.
    const float textsLeft = margin + c.iconSize + margin * 0.5f;
    // The width left over is the button's width less the icon and two margins, so the button must
    // be wider than those together. At 400 by 200 with a 160 icon the margin is 20, the texts
    // start at 190, and each gets 200 by 90.
    const Vec2 textsSize{c.size.x - textsLeft - margin * 0.5f, c.size.y * 0.5f - margin * 0.5f};
    // Both texts are anchored to the button's horizontal midline: the counter's pivot is its
    // bottom edge, so it extends upwards, and the price's pivot is its top edge, so it hangs
    // below.
    auto& counter =
        Label(Element("Counter", body.GetTransform(), {0, 0.5f}, {0, 0}, {textsLeft, 0}, textsSize),
              c.counterFontSize, c.textColor, engine::ui::TextAnchor::MiddleCenter);
    // The parent is the button and not the body, which is what keeps the price out of the grey
    // effect.
    auto& price = Label(Element("Price", button.GetTransform(), {0, 0.5f}, {0, 1}, {textsLeft, 0}, textsSize),
                        c.priceFontSize, c.canBuyColor, engine::ui::TextAnchor::MiddleCenter);

    // Added last because its configuration refers to the icon, the texts and the grey effect,
    // which must exist by then.
    button.GetObject().AddComponent<UIBuyButton>().Configure({.ballIcon = icon,
                                                              .priceText = price,
                                                              .levelText = level,
                                                              .ballsCounterText = counter,
                                                              .effect = grey,
                                                              .textFormat = c.textFormat,
                                                              .noSpaceString = c.noSpaceString,
                                                              .levelFormat = c.levelFormat,
                                                              .counterFormat = c.counterFormat,
                                                              .canBuyColor = c.canBuyColor,
                                                              .cannotBuyColor = c.cannotBuyColor});
}

// The bucket faces the merge camera; its drop target sits on the Board layer like the cells', in front of
// the drag surface, so a release over the bucket meets it.
void BuildSellArea(engine::SceneObject& anchor, const GameSceneConfig& config) {
    const auto& c = config.GetShop().sellArea;
    TemplateParts::PutOnLayer(anchor, "Board");
    // The drop target is a thin slab, 0.02 deep along the anchor's own z axis; its width and
    // height come from the config, independent of the bucket's drawn size.
    anchor.AddComponent<engine::BoxCollider>().SetSize({c.dropSize.x, c.dropSize.y, 0.02f});

    auto& bucket = engine::SceneObject::Create("Bucket", &anchor.GetTransform());
    // Only the camera's pitch is copied, as a local angle, so it comes on top of the rotation the
    // anchor took from the board.
    bucket.GetTransform().SetLocalEulerAngles({config.GetMergeCamera().pose.eulerAngles.x, 0, 0});
    auto& icon = bucket.AddComponent<engine::SpriteRenderer>();
    icon.sprite = engine::SpriteAtlas::Default().Get("Bucket");
    icon.color = c.normalColor;
    // Without a sprite, or with one of zero width, the bucket keeps its scale; the test prevents a
    // null access and a division by zero.
    if (icon.sprite && icon.sprite->size.x > 0) {
        // Makes the drawn width equal to bucketSize, and the uniform scale keeps the picture's
        // proportions. A sprite 256 pixels wide at 100 pixels per unit spans 2.56 units, so a
        // bucketSize of 1.28 gives a scale of 0.5.
        const float scale = c.bucketSize * icon.sprite->pixelsPerUnit / icon.sprite->size.x;
        bucket.GetTransform().SetLocalScale({scale, scale, scale});
    }
    // As a child of the anchor, the point moves along when the board repositions the sell area.
    auto& spawnPoint =
        engine::SceneObject::Create("Coins Spawn Point", &anchor.GetTransform()).GetTransform();
    spawnPoint.SetLocalPosition(c.coinsOffset);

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
    // The texts have a canvas of their own, so the lower sorting order applies to them and not to
    // the buttons.
    canvas.AddComponent<engine::ui::Canvas>().sortingOrder = kBoardTextsSortingOrder;
    canvas.AddComponent<Gearbox::WorldUI::WorldUIRenderer>().Configure({.id = shop.worldRenderer});
}

} // namespace

void GameSceneShop::Build(engine::Scene& scene, const GameSceneConfig& config) {
    const ShopSceneConfig& shop = config.GetShop();
    if (engine::SceneObject* interface = Root(scene, kInterfaceName))
        BuildBuyButton(interface->GetTransform(), shop.buyButton);
    // The whole config is passed here, not just the shop block, because the bucket's tilt comes
    // from the merge camera's pose.
    if (engine::SceneObject* sellArea = Root(scene, kSellAreaName)) BuildSellArea(*sellArea, config);
    BuildBoardTexts(scene, shop);
    // The listener needs neither anchor, so it works even when a lookup above failed. It points at
    // the asset database's own window data, not at a copy.
    scene.CreateObject("New Tier Listener")
        .AddComponent<NewTierItemListener>()
        .Configure({.newTierWindow = &engine::AssetDatabase::Get<Gearbox::UserInterfaceManager::WindowData>(
                        ShopTemplates::kNewTierWindowName),
                    .firstAnnouncedLevel = shop.newTierWindow.firstAnnouncedLevel});
}
