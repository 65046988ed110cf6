/*
 * Builds one root canvas holding a hidden panel with a background, an icon and a line of text, and
 * hands these pieces to a SaveNotice component that runs them. Build fetches the look asset, wraps
 * BuildNotice in a prefab, instantiates it and marks the result to outlive scene changes. Sizes,
 * texts, colours and times come from the asset; the two icon names come from HudSprites.
 */
#include "game/scenes/SaveNoticeOverlay.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Instantiator.h"
#include "engine/di/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/hud/SaveNotice.h"
#include "game/scenes/SaveNoticeLook.h"
#include "game/scenes/templates/HudSprites.h"

namespace {

void BuildNotice(engine::SceneObject& root, const SaveNoticeLook& look) {
    HudSprites::Ensure();
    root.AddComponent<engine::ui::RectTransform>();
    root.AddComponent<engine::ui::Canvas>().sortingOrder = SaveNoticeOverlay::kSortingOrder;

    auto& panel = engine::ui::RectTransform::Create(SaveNoticeOverlay::kPanelName, &root.GetTransform());
    panel.SetAnchors({0.5f, 1}, {0.5f, 1});
    panel.SetPivot({0.5f, 0.5f});
    panel.SetSizeDelta(look.Size());
    // Measured from the top edge to the panel's centre, as the pivot is in the middle: with the
    // default top of 620 and height of 150 the panel covers 545 to 695 below the edge.
    panel.SetAnchoredPosition({0, -look.Top()});
    auto& back = panel.GetObject().AddComponent<engine::ui::Image>();
    back.sprite = "RoundedRect";
    back.type = engine::ui::Image::Type::Sliced;
    // It tells, it asks nothing: every touch goes to what is behind it.
    back.SetRaycastTarget(false);
    auto& group = panel.GetObject().AddComponent<engine::ui::CanvasGroup>();
    group.SetInteractable(false);
    group.blocksRaycasts = false;
    // Hidden until there is news.
    panel.GetObject().SetActive(false);

    auto& iconRect = engine::ui::RectTransform::Create("Icon", &panel.GetTransform());
    iconRect.SetAnchors({0, 0.5f}, {0, 0.5f});
    iconRect.SetPivot({0, 0.5f});
    iconRect.SetSizeDelta(engine::Vec2(look.IconSize()));
    iconRect.SetAnchoredPosition({look.Padding(), 0});
    auto& icon = iconRect.GetObject().AddComponent<engine::ui::Image>();
    icon.SetRaycastTarget(false);

    // Beside the icon, to the panel's right margin.
    auto& textRect = engine::ui::RectTransform::Create("Text", &panel.GetTransform());
    textRect.SetAnchors({0, 0}, {1, 1});
    // The left inset is margin, icon, margin: 2 * 34 + 80 = 148 with the defaults. With 34 on the
    // right, a 780 wide panel leaves 598 for the text, which is why the look must be wider than
    // the icon and three paddings.
    textRect.SetOffsetMin({2.0f * look.Padding() + look.IconSize(), 0});
    textRect.SetOffsetMax({-look.Padding(), 0});
    auto& text = textRect.GetObject().AddComponent<engine::ui::Text>();
    text.fontSize = look.FontSize();
    text.SetColor(look.TextColor());
    text.alignment = engine::ui::TextAnchor::MiddleLeft;
    text.richText = false;
    text.wordWrap = false;
    text.SetRaycastTarget(false);

    // A copy, so the references to this panel's parts are never written into the shared asset.
    SaveNotice::Config config = look.Notice();
    config.panel = group;
    config.back = back;
    config.icon = icon;
    config.failedIcon = HudSprites::kSaveFailed;
    config.recoveredIcon = HudSprites::kSaveRecovered;
    config.text = text;
    root.AddComponent<SaveNotice>().Configure(config);
}

} // namespace

engine::SceneObject& SaveNoticeOverlay::Build() {
    const auto& look = engine::AssetDatabase::Get<SaveNoticeLook>(SaveNoticeLook::kAssetName);
    const engine::Prefab prefab(kObjectName, [&look](engine::SceneObject& root) { BuildNotice(root, look); });
    engine::SceneObject& root = engine::Instantiator::Instantiate(prefab);
    engine::SceneManager::KeepBetweenScenes(root);
    return root;
}
