/*
 * Assembles the always-visible interface: a coin counter at the top centre and two switches at the
 * top left. One helper pins each element to the top edge; the counter and switch builders then add
 * images, text and behaviour to what it returns. Build runs them in order, because the counter's
 * placement rule needs the finished rightmost switch as its neighbour. Sprites are ensured before
 * the components that name them are set up.
 */
#include "game/scenes/game/GameSceneHud.h"

#include <string>

#include "Gearbox/Tweens/ScaleTween.h"
#include "Gearbox/UserInterfaceManager/KeepRightOf.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/hud/CoinFlight.h"
#include "game/hud/CurrencyView.h"
#include "game/hud/HapticToggle.h"
#include "game/hud/SoundToggle.h"
#include "game/scenes/game/GameSceneHudConfig.h"
#include "game/scenes/templates/GameSprites.h"
#include "game/scenes/templates/HudSprites.h"
#include "game/services/sounds/ToggleSound.h"

namespace {

// Anchors on a single point of the top edge (anchorX 0 is the left corner, 0.5 the middle) and
// pivots on the element's centre, so position runs from that point to the centre and a negative Y
// goes down. A counter 120 high at -120 covers 60 to 180 below the edge.
engine::ui::RectTransform& TopElement(const std::string& name, engine::Transform& canvas, float anchorX,
                                      engine::Vec2 position, engine::Vec2 size) {
    auto& rect = engine::ui::RectTransform::Create(name, &canvas);
    rect.SetAnchors({anchorX, 1}, {anchorX, 1});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

engine::ui::RectTransform& BuildCoinCounter(engine::Transform& canvas,
                                            const GameSceneHudConfig::CoinCounter& config) {
    auto& panel = TopElement("Coin Counter", canvas, 0.5f, {0, -config.top}, config.size);
    auto& back = panel.GetObject().AddComponent<engine::ui::Image>();
    back.sprite = "RoundedRect";
    back.type = engine::ui::Image::Type::Sliced;
    back.SetColor(config.backColor);
    back.SetRaycastTarget(false); // the counter takes no presses: the board and keypad behind it do

    auto& pop = panel.GetObject().AddComponent<Gearbox::Tweens::ScaleTween>();
    pop.Configure(config.tween);
    // The timing comes from the asset, the scales from here. With the default two Yoyo loops the
    // counter goes out to popScale and back to 1, so it ends at its resting size.
    pop.Configure({.startScale = engine::Vec3(1), .endScale = engine::Vec3(config.popScale)});

    auto& amount = engine::ui::RectTransform::Create("Amount", &panel.GetTransform());
    // Anchored to opposite corners with no extra size, the text area always matches the panel.
    amount.SetAnchors({0, 0}, {1, 1});
    amount.SetSizeDelta({0, 0});
    auto& text = amount.GetObject().AddComponent<engine::ui::Text>();
    text.fontSize = config.fontSize;
    text.SetColor(config.color);
    text.wordWrap = false;
    // The coin sprite has to exist before the text names it. It is the only entry in the sheet,
    // which makes it the "<sprite=0>" of the format.
    GameSprites::Ensure();
    text.spriteSheet = {GameSprites::kCoin};
    // The text covers the whole panel, so it must let presses through as well.
    text.SetRaycastTarget(false);
    amount.GetObject().AddComponent<CurrencyView>().Configure(
        {.tween = pop, .parent = {}, .str = config.text});

    // Coins won on the board fly into the counter, drawn over it.
    auto& flight = engine::ui::RectTransform::Create("Coin Flight", &canvas);
    flight.SetAnchors({0, 0}, {1, 1});
    flight.SetSizeDelta({0, 0});
    flight.GetObject().AddComponent<CoinFlight>().Configure({.target = panel, .sprite = GameSprites::kCoin});
    return panel;
}

// T is the component that runs the switch; it receives the background and icon images along with
// both looks of each. The index counts places from the left.
template <class T>
engine::ui::RectTransform& BuildToggle(const std::string& name, engine::Transform& canvas,
                                       const GameSceneHudConfig::Toggles& config, int index,
                                       const char* onIcon, const char* offIcon) {
    // By default the centres are at 100 and 100 + 150 = 250. Switches 130 wide then cover 35 to
    // 165 and 185 to 315, leaving 20 between them.
    const engine::Vec2 at{config.left + config.spacing * static_cast<float>(index), -config.top};
    auto& rect = TopElement(name, canvas, 0.0f, at, engine::Vec2(config.size));
    auto& back = rect.GetObject().AddComponent<engine::ui::Image>();
    rect.GetObject().AddComponent<engine::ui::Toggle>();

    auto& iconRect = engine::ui::RectTransform::Create("Icon", &rect.GetTransform());
    iconRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    iconRect.SetSizeDelta(engine::Vec2(config.size * config.iconSize));
    auto& icon = iconRect.GetObject().AddComponent<engine::ui::Image>();
    // The icon lies over the background, which stays the part that takes the press.
    icon.SetRaycastTarget(false);

    rect.GetObject().AddComponent<T>().Configure({.back = back,
                                                  .onBack = HudSprites::kToggleOn,
                                                  .offBack = HudSprites::kToggleOff,
                                                  .icon = icon,
                                                  .onIcon = onIcon,
                                                  .offIcon = offIcon});
    rect.GetObject().AddComponent<ToggleSound>();
    return rect;
}

} // namespace

void GameSceneHud::Build(engine::Transform& canvas, const GameSceneHudConfig& config) {
    HudSprites::Ensure();
    auto& counter = BuildCoinCounter(canvas, config.coinCounter);
    BuildToggle<SoundToggle>("Sound Toggle", canvas, config.toggles, 0, HudSprites::kSoundOn,
                             HudSprites::kSoundOff);
    // This switch borders the counter. By default its right edge is at 315 and the gap is 150 -
    // 130 = 20. At scale 1.12 the 360-wide counter reaches 201.6 to each side, so its centre needs
    // at least 536.6, and the middle of a 1080-wide screen, 540, still has room.
    auto& last = BuildToggle<HapticToggle>("Haptic Toggle", canvas, config.toggles, 1, HudSprites::kHapticOn,
                                           HudSprites::kHapticOff);
    // Centred where the top row has room; on a narrower screen moved right so that even at the top of its
    // pop it stays clear of the switches, as far from them as they are from each other.
    counter.GetObject().AddComponent<Gearbox::UserInterfaceManager::KeepRightOf>().Configure(
        {.neighbour = last,
         .gap = config.toggles.spacing - config.toggles.size,
         .maxScale = config.coinCounter.popScale});
}
