/*
 * Builds the run's windows in code and registers each builder as a prefab under a name. Register
 * only stores lambdas; making an instance runs one, which fetches the run settings through Run and
 * passes them to a Build function. The window builders start with WindowRoot, then place elements
 * on the root or on a card inside it. The win and lose windows go on to add components holding
 * references to those elements, so the elements must exist first, and end with
 * WindowMotion::Attach, which needs both root and card. The reward ball is no window but a bare
 * picture, which the win window looks up in the registry as a template.
 */
#include "game/scenes/templates/windows/RunWindowTemplates.h"

#include <string>
#include <vector>

#include "Gearbox/Tweens/ScaleTween.h"
#include "Gearbox/UserInterfaceManager/Window.h"
#include "Gearbox/UserInterfaceManager/WindowData.h"
#include "Gearbox/UserInterfaceManager/WindowInstaller.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/IdBinding.h"
#include "engine/di/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Grayscale.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/hud/CoinsToCounter.h"
#include "game/navigation/NextLevelButton.h"
#include "game/navigation/ReloadSceneButton.h"
#include "game/run/CameraSwitchButton.h"
#include "game/run/ConfettiBurst.h"
#include "game/run/LoseWindow.h"
#include "game/run/UIStartButton.h"
#include "game/run/WinWindow.h"
#include "game/scenes/game/GameSceneConfig.h"
#include "game/scenes/game/RunSceneConfig.h"
#include "game/scenes/templates/InterfaceParts.h"
#include "game/scenes/templates/shop/ShopTemplates.h"
#include "game/scenes/templates/windows/WindowMotion.h"
#include "game/services/sounds/UIClickButton.h"

using engine::Vec2;
using engine::ui::RectTransform;

using InterfaceParts::Element;
using InterfaceParts::Label;
using InterfaceParts::Stretch;

namespace {

// Over the game's interface (the hud, the board's buttons).
constexpr int kWindowSortingOrder = 10;

/// A window root over the whole screen on a canvas of its own, closed until the manager opens it.
void WindowRoot(engine::SceneObject& root) {
    // Comes before every AddComponent, here and in the builders, so the object is already inactive
    // while it is put together. The builders call this function first because their elements are
    // parented to the root's transform and expect its full-screen rectangle.
    root.SetActive(false);
    Stretch(root.AddComponent<RectTransform>());
    root.AddComponent<engine::ui::Canvas>().sortingOrder = kWindowSortingOrder;
    root.AddComponent<engine::ui::CanvasGroup>();
    root.AddComponent<Gearbox::UserInterfaceManager::WindowInstaller>();
    root.AddComponent<Gearbox::UserInterfaceManager::Window>();
}

/// A rounded, coloured button with its label; the caller adds what a press does.
RectTransform& ButtonElement(const std::string& name, engine::Transform& parent,
                             const RunSceneConfig::Button& b) {
    // The returned rectangle belongs to the button's own object, not to the label's, so callers
    // can add their press components next to the engine Button through GetObject().
    auto& rect = Element(name, parent, b.anchor, b.position, b.size);
    auto& image = rect.GetObject().AddComponent<engine::ui::Image>();
    image.sprite = "RoundedRect";
    // Sliced drawing keeps the sprite's rounded corners at their own size while the middle
    // stretches, so one sprite serves buttons of any proportions.
    image.type = engine::ui::Image::Type::Sliced;
    image.SetColor(b.color);
    rect.GetObject().AddComponent<engine::ui::Button>();
    // The label is a child stretched over the whole button, so it follows b.size without a size of
    // its own.
    auto& label = RectTransform::Create("Label", &rect.GetTransform());
    Stretch(label);
    Label(label, b.text, b.fontSize, engine::Color::White());
    return rect;
}

// Looks the asset up on each call instead of keeping a reference, which is what lets a later
// instance see a reloaded asset.
const RunSceneConfig& Run() {
    return engine::AssetDatabase::Get<GameSceneConfig>(GameSceneConfig::kAssetName).GetRun();
}

// Gives the address of the database's own object, not of a copy, so the caller must not delete it.
Gearbox::UserInterfaceManager::WindowData* Data(const char* name) {
    return &engine::AssetDatabase::Get<Gearbox::UserInterfaceManager::WindowData>(name);
}

} // namespace

// The root has no card and no dimming image here: the buttons are anchored straight to the screen,
// and no WindowMotion is attached.
void RunWindowTemplates::BuildStartWindow(engine::SceneObject& root, const RunSceneConfig& config) {
    WindowRoot(root);
    auto& button = ButtonElement(kStartButtonName, root.GetTransform(), config.startButton);
    // The identifier and the object's name come from the same constant, so changing
    // kStartButtonName changes both, and whoever asks the context for this Button must use that
    // constant too.
    button.GetObject().AddComponent<engine::IdBinding<engine::ui::Button>>().Configure(
        {.id = kStartButtonName});
    button.GetObject().AddComponent<engine::ui::Grayscale>();
    // Heard first: the start closes the window the button is in.
    button.GetObject().AddComponent<UIClickButton>().Configure({.place = SoundPlace::StartRun});
    // kGameWindow has two uses: it is the prefab name given to Register and the name of the
    // WindowData asset fetched here. A new value has to match the asset as well.
    button.GetObject().AddComponent<UIStartButton>().Configure({.gameWindow = Data(kGameWindow)});
    // The board's window: the shop's button at the other corner goes with it when the run starts.
    ShopTemplates::BuildBuyButton(
        root.GetTransform(),
        engine::AssetDatabase::Get<GameSceneConfig>(GameSceneConfig::kAssetName).GetShop().buyButton);
}

void RunWindowTemplates::BuildGameWindow(engine::SceneObject& root, const RunSceneConfig& config) {
    WindowRoot(root);
    auto& button = ButtonElement("Camera Button", root.GetTransform(), config.cameraButton);
    button.GetObject().AddComponent<UIClickButton>().Configure({.place = SoundPlace::CameraSwitch});
    button.GetObject().AddComponent<CameraSwitchButton>();
}

// Serves both win windows. The y cursor runs down from the card's top edge (anchor {0.5, 1}, so
// values are negative), and each step adds up parts of the two neighbouring rows' heights, so a
// changed font or picture size moves everything below it.
void RunWindowTemplates::BuildWinWindow(engine::SceneObject& root, const RunSceneConfig& config,
                                        bool withBottle) {
    const auto& w = config.winWindow;
    WindowRoot(root);
    // The dimmed screen takes every press while the window is open.
    root.AddComponent<engine::ui::Image>().SetColor(w.dimColor);
    // Top down: title, coins, the reward balls' row, then (with a new bottle) its picture and caption;
    // the next-level button at the bottom. The window with the bottle is taller by the bottle's part.
    const float bottlePart = withBottle ? w.bottlePictureSize.y + w.titleFontSize * 1.4f : 0.0f;
    // Only the height grows. With a picture 200 high and a title font of 50, the bottle's part is
    // 200 + 70 = 270; without a bottle it is 0 and the card keeps its configured size.
    const Vec2 cardSize{w.cardSize.x, w.cardSize.y + bottlePart};
    auto& card = InterfaceParts::Card(root, cardSize, w.cardColor);
    // Worked through with a title font of 50, a coins font of 40 and ball pictures of 100: the
    // title sits at -55, the coins at -55 - (40 + 40) = -135 and the balls at -135 - (36 + 50) =
    // -221.
    float y = -w.titleFontSize * 1.1f;
    // One line even on a card scaled down to fit, where rounding can make the words a pixel wider.
    Label(Element("Title", card.GetTransform(), {0.5f, 1}, {0, y}, {cardSize.x, w.titleFontSize * 1.6f}),
          w.title, w.titleFontSize, w.textColor)
        .wordWrap = false;
    y -= w.titleFontSize * 0.8f + w.coinsFontSize;
    // Created with an empty text; the component on the root receives it below together with
    // coinsFormat and the count-up times. Its sprite sheet is set so that the text can show the
    // coin picture inline.
    auto& coins =
        Label(Element("Coins", card.GetTransform(), {0.5f, 1}, {0, y}, {cardSize.x, w.coinsFontSize * 1.6f}),
              "", w.coinsFontSize, w.coinsColor);
    coins.spriteSheet = {"Coin"};
    y -= w.coinsFontSize * 0.9f + w.ballPictureSize * 0.5f;
    // An empty row as wide as the card: it is handed over below as the parent for the ball
    // pictures, and the layout group places whatever is put there.
    auto& balls = Element("Balls", card.GetTransform(), {0.5f, 1}, {0, y}, {cardSize.x, w.ballPictureSize});
    auto& row = balls.GetObject().AddComponent<engine::ui::HorizontalLayoutGroup>();
    row.spacing = w.ballPictureSpacing;
    row.childAlignment = engine::ui::TextAnchor::MiddleCenter;
    // Without forced expansion the pictures stay together in the middle, ballPictureSpacing apart,
    // however few there are, instead of being spread over the card's width.
    row.childForceExpandWidth = false;
    row.childForceExpandHeight = false;
    // Stays empty in the window without a bottle and is passed on like that, so the receiver has
    // to accept an empty reference.
    engine::Ref<engine::ui::RawImage> bottleIcon;
    if (withBottle) {
        // Continues the example with a picture 200 high: the bottle sits at -221 - (50 + 100) =
        // -371 and its caption at -371 - (100 + 25) = -496, inside the 270 the card was made
        // taller by.
        y -= w.ballPictureSize * 0.5f + w.bottlePictureSize.y * 0.5f;
        auto& bottle = Element("Bottle", card.GetTransform(), {0.5f, 1}, {0, y}, w.bottlePictureSize)
                           .GetObject()
                           .AddComponent<engine::ui::RawImage>();
        // The picture is decoration and must not catch presses meant for what lies around it.
        bottle.SetRaycastTarget(false);
        bottleIcon = bottle;
        y -= w.bottlePictureSize.y * 0.5f + w.titleFontSize * 0.5f;
        Label(Element("New Bottle", card.GetTransform(), {0.5f, 1}, {0, y},
                      {cardSize.x, w.titleFontSize * 1.2f}),
              w.newBottleText, w.titleFontSize * 0.7f, w.textColor);
    }
    // Placed by its own anchor and position from the settings, not by the y cursor, so the rows
    // above never move it.
    auto& next = ButtonElement("Next Button", card.GetTransform(), w.nextButton);
    next.GetObject().AddComponent<UIClickButton>().Configure({.place = SoundPlace::NextLevel});
    next.GetObject().AddComponent<NextLevelButton>();
    // Once the card stands, the button breathes for as long as the window shows.
    auto& pulse = next.GetObject().AddComponent<Gearbox::Tweens::ScaleTween>();
    // Configured twice on purpose: the first call sets the timing common to all tweens, the second
    // the scales. No target is named, unlike in WindowMotion, where the tween sits on the root but
    // scales the card. The delay equals the card's opening time, so the pulse starts when the
    // card's own scaling ends.
    pulse.Configure(Gearbox::Tweens::AbstractTween::Config{.ignoreTimeScale = true,
                                                           .duration = w.pulseDuration,
                                                           .delay = w.openDuration,
                                                           .easeType = engine::tween::Ease::InOutSine,
                                                           .executeOnEnable = true,
                                                           .loopType = engine::tween::LoopType::Yoyo,
                                                           .loopCount = -1});
    pulse.Configure(Gearbox::Tweens::ScaleTween::Config{.startScale = {1, 1, 1},
                                                        .endScale = {w.pulseScale, w.pulseScale, 1}});
    // The ball template is looked up when a window is made, not when it is registered. That is why
    // Register may list kWinWindowBall last, as long as it has run before the first win window is
    // built.
    root.AddComponent<WinWindow>().Configure({.parent = balls.GetTransform(),
                                              .ballTemplate = engine::PrefabRegistry::Find(kWinWindowBall),
                                              .coinsText = coins,
                                              .coinsFormat = w.coinsFormat,
                                              .countUpDelay = w.openDuration,
                                              .countUpDuration = w.countUpDuration,
                                              .bottleIcon = bottleIcon});
    // Once the card has grown in: the confetti from its top, then the coins off to the counter.
    auto& top = Element("Confetti Origin", card.GetTransform(), {0.5f, 1}, {0, 0}, {cardSize.x * 0.8f, 0});
    // Half the opening time is enough here: the card's OutBack curve is already past full size by
    // its middle. With an opening of 0.4 the confetti gets a delay of 0.2, while the coins, the
    // count-up and the pulse get 0.4. Its parent is the root, which the card's scaling does not
    // touch.
    root.AddComponent<ConfettiBurst>().Configure(
        {.origin = top, .parent = root.GetTransform(), .delay = w.openDuration * 0.5f});
    root.AddComponent<CoinsToCounter>().Configure({.from = coins.GetObject().GetComponent<RectTransform>(),
                                                   .parent = root.GetTransform(),
                                                   .delay = w.openDuration});
    // A close duration of 0 gives the window no closing tweens.
    WindowMotion::Attach(root, card.GetTransform(), w.openDuration, 0);
}

void RunWindowTemplates::BuildLoseWindow(engine::SceneObject& root, const RunSceneConfig& config) {
    const auto& w = config.loseWindow;
    WindowRoot(root);
    // The root is stretched over the screen, so this image covers everything behind the card.
    root.AddComponent<engine::ui::Image>().SetColor(w.dimColor);
    auto& card = InterfaceParts::Card(root, w.cardSize, w.cardColor);
    float y = -w.titleFontSize * 1.1f;
    Label(Element("Title", card.GetTransform(), {0.5f, 1}, {0, y}, {w.cardSize.x, w.titleFontSize * 1.6f}),
          w.title, w.titleFontSize, w.textColor)
        .wordWrap = false;
    // Leaves the cursor one step above the first line, because the loop moves it before placing.
    // With a title font of 50 and a line font of 30 it goes from -55 to -118, and the lines land
    // at -163, -208 and -253.
    y -= w.titleFontSize * 0.9f + w.lineFontSize * 0.6f;
    std::vector<engine::Ref<engine::ui::Text>> lines;
    for (const char* name : {"Broken", "Earned", "Best Ball"}) {
        y -= w.lineFontSize * 1.5f;
        auto& line = Label(
            Element(name, card.GetTransform(), {0.5f, 1}, {0, y}, {w.cardSize.x, w.lineFontSize * 1.4f}), "",
            w.lineFontSize, w.textColor);
        line.spriteSheet = {"Coin"};
        // The order of the names in the loop fixes the indices used below: 0 broken, 1 earned, 2
        // best ball. Reordering the names without the indices would put the values on the wrong
        // lines.
        lines.emplace_back(line);
    }
    auto& retry = ButtonElement("Try Again Button", card.GetTransform(), w.retryButton);
    retry.GetObject().AddComponent<ReloadSceneButton>();
    root.AddComponent<LoseWindow>().Configure({.brokenText = lines[0],
                                               .coinsText = lines[1],
                                               .ballText = lines[2],
                                               .brokenFormat = w.brokenFormat,
                                               .coinsFormat = w.coinsFormat,
                                               .ballFormat = w.ballFormat});
    WindowMotion::Attach(root, card.GetTransform(), w.openDuration, 0);
}

// Skips WindowRoot because the object is a child for the win window's ball row: it needs no
// canvas, and it stays active so that it shows as soon as it is placed.
void RunWindowTemplates::BuildWinWindowBall(engine::SceneObject& root, const RunSceneConfig& config) {
    auto& rect = root.AddComponent<RectTransform>();
    rect.SetSizeDelta(Vec2(config.winWindow.ballPictureSize));
    auto& picture = root.AddComponent<engine::ui::RawImage>();
    picture.SetRaycastTarget(false);
    // The stage frames its ball with room around it; the picture shows the middle, so the ball fills it.
    const float crop = config.winWindow.ballPictureCrop;
    // The rectangle is x, y, width, height in parts of the texture. A crop of 0.1 gives {0.1, 0.1,
    // 0.8, 0.8}; the crop has to stay below 0.5, where the width reaches 0.
    picture.uvRect = {crop, crop, 1 - 2 * crop, 1 - 2 * crop};
}

void RunWindowTemplates::Register() {
    // The scene's asset is read when an instance is made, so a reloaded asset is the one that counts.
    engine::PrefabRegistry::Register(kStartWindow,
                                     [](engine::SceneObject& root) { BuildStartWindow(root, Run()); });
    engine::PrefabRegistry::Register(kGameWindow,
                                     [](engine::SceneObject& root) { BuildGameWindow(root, Run()); });
    engine::PrefabRegistry::Register(kWinWindow,
                                     [](engine::SceneObject& root) { BuildWinWindow(root, Run(), false); });
    // The card's height is settled while building, so the variant with the bottle is a prefab of
    // its own and not a switch on a finished window.
    engine::PrefabRegistry::Register(kWinWindowWithBottle,
                                     [](engine::SceneObject& root) { BuildWinWindow(root, Run(), true); });
    engine::PrefabRegistry::Register(kLoseWindow,
                                     [](engine::SceneObject& root) { BuildLoseWindow(root, Run()); });
    engine::PrefabRegistry::Register(kWinWindowBall,
                                     [](engine::SceneObject& root) { BuildWinWindowBall(root, Run()); });
}
