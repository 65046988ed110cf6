/*
 * Builds the cheats window in code and registers the builder under kCheatsWindowName. Register
 * copies the config once; each build then runs BuildCheatsWindow, which sets up the screen-filling
 * root, the centred panel, and the rows of controls inside it. Rows hands out rectangles, the
 * small helpers put engine widgets on them, and the cheat components are attached last, once the
 * texts and buttons they are configured with exist. The vertical position in Rows is the only
 * layout state, so the order of Cell and Next calls decides where each control lands.
 */
#include "game/scenes/templates/cheats/CheatsTemplates.h"

#include <memory>
#include <string>

#include "Gearbox/UserInterfaceManager/CloseCurrentWindowButton.h"
#include "Gearbox/UserInterfaceManager/Window.h"
#include "Gearbox/UserInterfaceManager/WindowInstaller.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cheats/AddBallPanel.h"
#include "game/cheats/AddCurrencyButton.h"
#include "game/cheats/BallsMoveTypeDropdown.h"
#include "game/cheats/FPSDisplay.h"
#include "game/cheats/PartsDestroyTypeDropdown.h"
#include "game/scenes/templates/GameSprites.h"
#include "game/scenes/templates/cheats/CheatsConfig.h"
#include "game/services/sounds/UIClickButton.h"

namespace {

using engine::Vec2;
using engine::ui::RectTransform;

// In front of the scene's interface and of the game's own windows (10), which it may be opened over.
constexpr int kCheatsSortingOrder = 20;

/// Lays the panel's rows out from its top: each row takes the full inner width, or a share of it.
class Rows {
public:
    // Keeps references to the panel and the look, so both must outlive it. The first row starts
    // one gap below the panel's top edge, and y falls from there.
    Rows(RectTransform& panel, const CheatsConfig::Window& look) : _panel(panel), _look(look) {
        _y = -look.gap;
    }
    /// A rectangle in the next row, from `from` to `to` of the row's width (0 to 1).
    RectTransform& Cell(const std::string& name, float from = 0.0f, float to = 1.0f) {
        // One gap stays free at each side: a panel 600 wide with a gap of 20 leaves 560 for cells.
        const float inner = _look.panelSize.x - 2 * _look.gap;
        auto& rect = RectTransform::Create(name, &_panel.GetTransform());
        // Anchor and pivot are both the top left corner, so the anchored position below is simply
        // the cell's own top left corner measured from the panel's.
        rect.SetAnchors({0, 1}, {0, 1});
        rect.SetPivot({0, 1});
        // A side that borders another cell gives up half a gap, so neighbours end up one whole gap
        // apart. With 560 inside and a gap of 20, the cell 0 to 0.5 spans x 20 to 290 and the cell
        // 0.5 to 1 spans 310 to 580. Neighbours must name the same share for their common edge.
        rect.SetSizeDelta(
            {inner * (to - from) - (from > 0 ? _look.gap * 0.5f : 0) - (to < 1 ? _look.gap * 0.5f : 0),
             _look.rowHeight});
        rect.SetAnchoredPosition({_look.gap + inner * from + (from > 0 ? _look.gap * 0.5f : 0), _y});
        return rect;
    }
    // Cell does not advance by itself, which is what lets several cells share a row; call this
    // once after the last of them.
    void Next() { _y -= _look.rowHeight + _look.gap; }

private:
    RectTransform& _panel;
    const CheatsConfig::Window& _look;
    float _y;
};

// Puts the text on the rectangle's own object and takes it out of raycasts, so a press on a
// caption goes to the button or dropdown beneath it. Callers keep the returned reference when a
// component has to change the text later.
engine::ui::Text& Label(RectTransform& rect, const std::string& text, const CheatsConfig::Window& look,
                        const engine::Color& color) {
    auto& label = rect.GetObject().AddComponent<engine::ui::Text>();
    label.SetText(text);
    label.fontSize = look.fontSize;
    label.SetColor(color);
    label.wordWrap = false;
    GameSprites::Ensure();
    label.spriteSheet = {GameSprites::kCoin};
    label.SetRaycastTarget(false);
    return label;
}

// Sliced drawing stretches the middle of the sprite and keeps its corners, so one sprite serves
// the wide panel and the narrow buttons alike.
engine::ui::Image& Plate(RectTransform& rect, const engine::Color& color) {
    auto& image = rect.GetObject().AddComponent<engine::ui::Image>();
    image.sprite = "RoundedRect";
    image.type = engine::ui::Image::Type::Sliced;
    image.SetColor(color);
    return image;
}

/// A rounded button with its caption (or an arrow sprite) in a child, clicking with the interface sound.
engine::ui::Button& Button(RectTransform& rect, const std::string& caption, const CheatsConfig::Window& look,
                           const std::string& icon = {}) {
    Plate(rect, look.buttonColor);
    auto& button = rect.GetObject().AddComponent<engine::ui::Button>();
    rect.GetObject().AddComponent<UIClickButton>();
    auto& inner = RectTransform::Create(icon.empty() ? "Text" : "Icon", &rect.GetTransform());
    // The icon wins over the caption, which is ignored when an icon is named. The text child fills
    // the whole button, while the icon is a centred square of 0.7 of the row height, 42 for a row
    // of 60.
    if (icon.empty()) {
        inner.SetAnchors({0, 0}, {1, 1});
        inner.SetSizeDelta({0, 0});
        Label(inner, caption, look, look.buttonTextColor);
    } else {
        inner.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        inner.SetSizeDelta(Vec2(look.rowHeight * 0.7f));
        auto& image = inner.GetObject().AddComponent<engine::ui::Image>();
        image.sprite = icon;
        image.SetRaycastTarget(false);
    }
    return button;
}

// The Mode component goes on last, when its object already carries a dropdown with its options and
// caption.
template <class Mode>
void ModeDropdown(RectTransform& rect, const std::vector<std::string>& options,
                  const CheatsConfig::Window& look) {
    Plate(rect, look.dropdownColor);
    auto& caption = RectTransform::Create("Caption", &rect.GetTransform());
    caption.SetAnchors({0, 0}, {1, 1});
    caption.SetSizeDelta({0, 0});
    auto& dropdown = rect.GetObject().AddComponent<engine::ui::Dropdown>();
    // The caption starts empty and is handed over by address; as a child of the dropdown's object
    // it goes away together with it.
    dropdown.captionText = &Label(caption, "", look, look.textColor);
    dropdown.itemHeight = look.rowHeight;
    dropdown.SetOptions(options);
    rect.GetObject().AddComponent<Mode>();
}

void BuildCheatsWindow(engine::SceneObject& root, const CheatsConfig& config) {
    const CheatsConfig::Window& look = config.GetWindow();
    // Set before any component is added, so the whole window is put together on an inactive
    // object.
    root.SetActive(false); // the manager opens it
    auto& rootRect = root.AddComponent<RectTransform>();
    rootRect.SetAnchors({0, 0}, {1, 1});
    rootRect.SetSizeDelta({0, 0});
    root.AddComponent<engine::ui::Canvas>().sortingOrder = kCheatsSortingOrder;
    // The backdrop takes every press outside the panel, so nothing behind the window reacts.
    root.AddComponent<engine::ui::Image>().SetColor(look.backdropColor);
    root.AddComponent<Gearbox::UserInterfaceManager::WindowInstaller>();
    root.AddComponent<Gearbox::UserInterfaceManager::Window>();

    auto& panel = RectTransform::Create("Cheats Panel", &root.GetTransform());
    panel.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    panel.SetSizeDelta(look.panelSize);
    Plate(panel, look.panelColor);

    // Seven rows are laid out below, so the panel needs a height of at least seven rows and eight
    // gaps to hold them.
    Rows rows(panel, look);
    Label(rows.Cell("Title", 0.0f, 0.6f), "Cheats", look, look.textColor);
    auto& fps = rows.Cell("FPS", 0.6f, 1.0f);
    Label(fps, "", look, look.textColor);
    const CheatsConfig::Fps& f = config.GetFps();
    fps.GetObject().AddComponent<FPSDisplay>().Configure({.updateInterval = f.updateInterval,
                                                          .showMedian = f.showMedian,
                                                          .medianLearnrate = f.medianLearnrate});
    rows.Next();

    auto& coins = rows.Cell("Add Coins");
    Button(coins, "", look);
    coins.GetObject().AddComponent<AddCurrencyButton>().Configure({.count = config.AddCoins()});
    rows.Next();

    Label(rows.Cell("Ball Caption"), "Ball level", look, look.textColor);
    rows.Next();
    // Four cells share this row. With 560 inside and a gap of 20 they are 102, 92, 92 and 214
    // wide, which with three gaps fills the row exactly.
    auto& down = Button(rows.Cell("Level Down", 0.0f, 0.2f), "", look, "ArrowLeft");
    auto& level = Label(rows.Cell("Chosen Level", 0.2f, 0.4f), "1", look, look.textColor);
    auto& up = Button(rows.Cell("Level Up", 0.4f, 0.6f), "", look, "ArrowRight");
    auto& get = Button(rows.Cell("Get Ball", 0.6f, 1.0f), "Get ball", look);
    // Sits on the panel because it ties three buttons and a text together, and is configured only
    // after all four exist.
    panel.GetObject().AddComponent<AddBallPanel>().Configure(
        {.choosenLevel = level, .downLevelButton = down, .upLevelButton = up, .getButton = get});
    rows.Next();

    Label(rows.Cell("Balls Caption", 0.0f, 0.5f), "Balls", look, look.textColor);
    Label(rows.Cell("Pieces Caption", 0.5f, 1.0f), "Pieces", look, look.textColor);
    rows.Next();
    // The copy has a y of its own, so it can step down to the last row while the original stays on
    // the row of the dropdowns.
    Rows below = rows;
    below.Next();
    // Built before the dropdowns, so their open lists lie in front of it.
    auto& close = below.Cell("Close Cheats");
    Button(close, "Close", look);
    close.GetObject().AddComponent<Gearbox::UserInterfaceManager::CloseCurrentWindowButton>();
    // Each dropdown uses the same half of the width as its caption in the row above, which keeps
    // the two aligned.
    ModeDropdown<BallsMoveTypeDropdown>(rows.Cell("Balls Mode", 0.0f, 0.5f), look.ballMoveOptions, look);
    ModeDropdown<PartsDestroyTypeDropdown>(rows.Cell("Pieces Mode", 0.5f, 1.0f), look.partsOptions, look);
}

} // namespace

void CheatsTemplates::Register() {
    // A copy: the builder outlives any reload or clearing of the asset cache.
    auto config = std::make_shared<const CheatsConfig>(
        engine::AssetDatabase::Get<CheatsConfig>(CheatsConfig::kAssetName));
    // The lambda shares ownership of the copy, so the references that the build takes into it stay
    // valid. Changes made to the asset afterwards do not reach windows from this builder.
    engine::PrefabRegistry::Register(
        kCheatsWindowName, [config](engine::SceneObject& root) { BuildCheatsWindow(root, *config); });
}
