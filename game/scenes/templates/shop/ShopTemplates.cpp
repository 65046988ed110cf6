/*
 * Builds the shop's interface in code: the buy button, the window for a new ball level and the
 * pooled text of a sale's coins. Each builder makes the visible parts first and then passes
 * references to them to the component that drives them. The window and the coins text are
 * registered as prefabs, while the buy button is built by a direct call with its parent and
 * config.
 */
#include "game/scenes/templates/shop/ShopTemplates.h"

#include <vector>

#include "Gearbox/ObjectPool/ObjectReturnerAtPool.h"
#include "Gearbox/Tweens/CanvasAlphaTween.h"
#include "Gearbox/Tweens/MoveAnchoredTween.h"
#include "Gearbox/UserInterfaceManager/CloseCurrentWindowButton.h"
#include "Gearbox/UserInterfaceManager/TextEffect.h"
#include "Gearbox/UserInterfaceManager/WindowInstaller.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/SceneObject.h"
#include "engine/di/IdBinding.h"
#include "engine/di/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Grayscale.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/merge/NewTierItemWindow.h"
#include "game/merge/UIBuyButton.h"
#include "game/scenes/game/GameSceneConfig.h"
#include "game/scenes/templates/InterfaceParts.h"
#include "game/scenes/templates/floatingtext/FloatingTextLook.h"
#include "game/scenes/templates/windows/WindowMotion.h"
#include "game/services/sounds/UIClickButton.h"

using engine::Vec2;
using engine::ui::RectTransform;
namespace Tweens = Gearbox::Tweens;
namespace UI = Gearbox::UserInterfaceManager;

using InterfaceParts::Element;
using InterfaceParts::Label;
using InterfaceParts::Stretch;

namespace {

// The new-tier window draws over the game's interface and over the board's window it opens above.
constexpr int kWindowSortingOrder = 20;

// Both anchors are the same point, so `size` is the full size and `position` runs from that point
// to the pivot. With anchor and pivot at {0, 0.5} and position {20, 0}, the left edge is 20 units
// inside the parent's and the rectangle is centred in height.
RectTransform& Placed(const std::string& name, engine::Transform& parent, Vec2 anchor, Vec2 pivot,
                      Vec2 position, Vec2 size) {
    auto& rect = RectTransform::Create(name, &parent);
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

// A single-line text without a string yet. It is no raycast target, so it doesn't take a press
// meant for what lies under it.
engine::ui::Text& Caption(RectTransform& rect, float fontSize, const engine::Color& color,
                          engine::ui::TextAnchor alignment) {
    auto& text = rect.GetObject().AddComponent<engine::ui::Text>();
    text.fontSize = fontSize;
    text.SetColor(color);
    text.alignment = alignment;
    text.wordWrap = false;
    text.SetRaycastTarget(false);
    return text;
}

} // namespace

// The button's body (background, picture, level badge, counter) greys out when a tap cannot buy; the
// price stays outside it so its red reads as red.
void ShopTemplates::BuildBuyButton(engine::Transform& parent, const ShopSceneConfig::BuyButton& c) {
    auto& button = Placed(kBuyButtonName, parent, {0, 0}, {0, 0}, c.position, c.size);
    button.GetObject().AddComponent<engine::ui::Button>();
    button.GetObject().AddComponent<engine::IdBinding<engine::ui::Button>>().Configure(
        {.id = kBuyButtonName});

    auto& body = RectTransform::Create("Body", &button.GetTransform());
    body.SetAnchors({0, 0}, {1, 1});
    body.SetSizeDelta({0, 0});
    // The one graphic of the button left as a raycast target; the icon, the badge and the three
    // texts all switch it off.
    auto& background = body.GetObject().AddComponent<engine::ui::Image>();
    background.sprite = "RoundedRect";
    background.type = engine::ui::Image::Type::Sliced;
    background.SetColor(c.color);
    auto& grey = body.GetObject().AddComponent<engine::ui::Grayscale>();

    // The gap above and below the icon, used on its left as well: a button 160 high with an icon
    // of 120 gives 20. An icon taller than the button makes it negative and sticks out.
    const float margin = (c.size.y - c.iconSize) * 0.5f;
    auto& icon =
        Placed("Ball Icon", body.GetTransform(), {0, 0.5f}, {0, 0.5f}, {margin, 0}, {c.iconSize, c.iconSize})
            .GetObject()
            .AddComponent<engine::ui::RawImage>();
    icon.SetRaycastTarget(false);
    icon.uvRect = {c.iconUv.x, c.iconUv.y, c.iconUv.z, c.iconUv.w};
    // The badge sits on the icon's lower-left corner, which is at {margin, margin}. A font size of
    // 40 gives a circle 60 across with its centre 27 inside the corner, so 3 units overhang the
    // icon on the left and below.
    const float badge = c.levelFontSize * 1.5f;
    auto& badgeRect = Placed("Level Badge", body.GetTransform(), {0, 0}, {0.5f, 0.5f},
                             {margin + badge * 0.45f, margin + badge * 0.45f}, {badge, badge});
    auto& badgeImage = badgeRect.GetObject().AddComponent<engine::ui::Image>();
    badgeImage.sprite = "Circle";
    badgeImage.SetColor(c.badgeColor);
    badgeImage.SetRaycastTarget(false);
    auto& levelRect = RectTransform::Create("Level", &badgeRect.GetTransform());
    levelRect.SetAnchors({0, 0}, {1, 1});
    levelRect.SetSizeDelta({0, 0});
    auto& level = Caption(levelRect, c.levelFontSize, c.textColor, engine::ui::TextAnchor::MiddleCenter);

    // The texts share the part right of the picture: the counter above, the price below.
    const float textsLeft = margin + c.iconSize + margin * 0.5f;
    // For a button of 400 by 160 and an icon of 120, the margin is 20, the texts start at 150 and
    // each is 240 wide and 70 high. Half a margin, 10 units, stays free at the right, above the
    // counter and below the price. A button too narrow for its icon would make the width negative.
    const Vec2 textsSize{c.size.x - textsLeft - margin * 0.5f, c.size.y * 0.5f - margin * 0.5f};
    auto& counter =
        Caption(Placed("Counter", body.GetTransform(), {0, 0.5f}, {0, 0}, {textsLeft, 0}, textsSize),
                c.counterFontSize, c.textColor, engine::ui::TextAnchor::MiddleCenter);
    // Although the price is a child of the button and the counter of the body, one left edge fits
    // both because the body fills the button exactly. The pivots split them at mid-height: the
    // counter grows upward from it, the price downward.
    auto& price =
        Caption(Placed("Price", button.GetTransform(), {0, 0.5f}, {0, 1}, {textsLeft, 0}, textsSize),
                c.priceFontSize, c.canBuyColor, engine::ui::TextAnchor::MiddleCenter);
    for (engine::ui::Text* text : {&level, &counter, &price})
        text->outline = c.textOutline;

    // Added once all its parts exist. The texts above were given no strings, so their formats go
    // along with them, as do both price colours; canBuyColor is only the price's starting colour.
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

// Makes the root a full-screen canvas that carries the dimming and the window's components, with
// the card and its contents as children.
void ShopTemplates::BuildNewTierWindow(engine::SceneObject& root, const ShopSceneConfig& shop) {
    const auto& c = shop.newTierWindow;
    // Closed until the manager opens it.
    root.SetActive(false);
    Stretch(root.AddComponent<RectTransform>());
    root.AddComponent<engine::ui::Canvas>().sortingOrder = kWindowSortingOrder;
    // One group on the root covers the dimming and the card alike, so changing its alpha fades
    // both together.
    root.AddComponent<engine::ui::CanvasGroup>();
    // The dimmed screen takes every press while the window is open: the board behind waits.
    root.AddComponent<engine::ui::Image>().SetColor(c.dimColor);
    root.AddComponent<UI::WindowInstaller>();

    auto& card = InterfaceParts::Card(root, c.cardSize, c.cardColor);
    const float h = c.cardSize.y;
    // Offsets and box heights are multiples of the font size, so the line keeps its proportions
    // when the size changes in the asset.
    Label(Element("Title", card.GetTransform(), {0.5f, 1}, {0, -c.titleFontSize * 1.1f},
                  {c.cardSize.x, c.titleFontSize * 1.6f}),
          c.title, c.titleFontSize, c.textColor);
    // Raised by 7% of the card's height, which leaves room for the level and the button below.
    auto& picture =
        Element("Picture", card.GetTransform(), {0.5f, 0.5f}, {0, h * 0.07f}, {c.pictureSize, c.pictureSize})
            .GetObject()
            .AddComponent<engine::ui::RawImage>();
    picture.SetRaycastTarget(false);
    // The offset goes down from the picture's centre by half the picture and half the text's own
    // box, so the text begins where the picture ends. With a card 1000 high, a picture of 400 and
    // a font size of 50 it is 70 - 200 - 40 = -170. Change the picture's 0.07 here too. The string
    // is empty because NewTierItemWindow gets the text and its format.
    auto& level = Label(Element("Level", card.GetTransform(), {0.5f, 0.5f},
                                {0, h * 0.07f - c.pictureSize * 0.5f - c.levelFontSize * 0.8f},
                                {c.cardSize.x, c.levelFontSize * 1.6f}),
                        "", c.levelFontSize, c.textColor);
    // Half the button's height plus 40 keeps a gap of 40 units to the card's lower edge whatever
    // the height: a button 120 high gets an offset of 100.
    auto& button = Element("Close Button", card.GetTransform(), {0.5f, 0}, {0, c.buttonSize.y * 0.5f + 40.0f},
                           c.buttonSize);
    auto& buttonImage = button.GetObject().AddComponent<engine::ui::Image>();
    buttonImage.sprite = "RoundedRect";
    buttonImage.type = engine::ui::Image::Type::Sliced;
    buttonImage.SetColor(c.buttonColor);
    button.GetObject().AddComponent<engine::ui::Button>();
    // The sound and the closing are separate components beside the Button, so no callback has to
    // be wired here.
    button.GetObject().AddComponent<UIClickButton>().Configure({.place = SoundPlace::Claim});
    button.GetObject().AddComponent<UI::CloseCurrentWindowButton>();
    auto& buttonLabel = RectTransform::Create("Label", &button.GetTransform());
    Stretch(buttonLabel);
    Label(buttonLabel, c.buttonText, c.buttonFontSize, engine::Color::White());

    root.AddComponent<NewTierItemWindow>().Configure(
        {.ballIcon = picture, .levelText = level, .levelFormat = c.levelFormat});

    // The root and the card are passed separately because the window fades as a whole while only
    // the card grows; scaling the root would shrink the dimming away from the screen's edges.
    WindowMotion::Attach(root, card.GetTransform(), c.openDuration, c.closeDuration);
}

// Splits the text over two objects: the root carries the fade, the pool's return and TextEffect,
// and the label inside carries the rise. As the tween moves only the label, a position given to
// the root is not overwritten.
void ShopTemplates::BuildSellCoinsText(engine::SceneObject& root, const ShopSceneConfig& shop) {
    const auto& c = shop.sellArea;
    auto& rect = root.AddComponent<RectTransform>();
    rect.SetSizeDelta({c.coinsFontSize * 6.0f, c.coinsFontSize * 1.6f});
    // The text floats over the game without taking presses; the group's setting covers the label
    // as well.
    root.AddComponent<engine::ui::CanvasGroup>().blocksRaycasts = false;
    auto& labelRect = RectTransform::Create("Label", &root.GetTransform());
    Stretch(labelRect);
    auto& label = Label(labelRect, "", c.coinsFontSize, c.coinsColor);
    // The rim every floating "+N" wears, so the sale's coins read over the track as the bottles' do.
    label.outline = engine::AssetDatabase::Get<FloatingTextLook>(FloatingTextLook::kAssetName).Outline();
    root.AddComponent<UI::TextEffect>().Configure({.text = label, .worldRenderer = shop.worldRenderer});
    // The return to the pool shares its duration with the tweens below; a shorter lifetime here
    // would cut the rise and the fade off.
    root.AddComponent<Gearbox::ObjectPool::ObjectReturnerAtPool>().Configure({.lifeTime = c.coinsLifetime});
    // Each time it is handed out: rise over the whole lifetime, fade over its second half.
    auto& rise = labelRect.GetObject().AddComponent<Tweens::MoveAnchoredTween>();
    // The builder runs once per instance, but a pooled instance is shown many times.
    // executeOnEnable replays the tween at each showing without a call from outside.
    rise.Configure(Tweens::AbstractTween::Config{
        .duration = c.coinsLifetime, .easeType = engine::tween::Ease::OutQuad, .executeOnEnable = true});
    rise.Configure(
        Tweens::MoveAnchoredTween::Config{.startPosition = {0, 0}, .endPosition = {0, c.coinsRise}});
    // With a lifetime of 1.2 the fade waits 0.6 and runs for 0.6, ending together with the rise.
    // The start alpha is given explicitly because a reused instance finished its last run at 0.
    auto& fade = root.AddComponent<Tweens::CanvasAlphaTween>();
    fade.Configure(Tweens::AbstractTween::Config{.duration = c.coinsLifetime * 0.5f,
                                                 .delay = c.coinsLifetime * 0.5f,
                                                 .easeType = engine::tween::Ease::InQuad,
                                                 .executeOnEnable = true});
    fade.Configure(Tweens::CanvasAlphaTween::Config{.startAlpha = 1, .endAlpha = 0});
}

void ShopTemplates::Register() {
    // The scene's asset is read when an instance is made, so a reloaded asset is the one that counts.
    auto shop = []() -> const ShopSceneConfig& {
        // Returns a reference into the asset cache, not a copy, so a builder may use it only while
        // it runs and must not let a component keep it.
        return engine::AssetDatabase::Get<GameSceneConfig>(GameSceneConfig::kAssetName).GetShop();
    };
    engine::PrefabRegistry::Register(kNewTierWindowName,
                                     [shop](engine::SceneObject& root) { BuildNewTierWindow(root, shop()); });
    engine::PrefabRegistry::Register(kSellCoinsTextName,
                                     [shop](engine::SceneObject& root) { BuildSellCoinsText(root, shop()); });
}
