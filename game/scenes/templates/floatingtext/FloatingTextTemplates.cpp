/*
 * Registers builders for the two floating texts and the bottle's health bar, all drawing on one
 * shared copy of FloatingTextLook. Build makes both texts, which differ only in colour: the root
 * carries the placing and the return to the pool, and its label child does the rising.
 * BuildHealthBar stacks three images under a child that can be hidden and hands them to the
 * HealthBarView on the root.
 */
#include "game/scenes/templates/floatingtext/FloatingTextTemplates.h"

#include <memory>

#include "Gearbox/HealthSystem/HealthBarView.h"
#include "Gearbox/ObjectPool/ObjectReturnerAtPool.h"
#include "Gearbox/Tweens/MoveAnchoredTween.h"
#include "Gearbox/UserInterfaceManager/TextEffect.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Prefab.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/scenes/templates/floatingtext/FloatingTextLook.h"

namespace {

// Sets no words here; the text component goes to TextEffect on the root. Only the label is moved
// by the tween, so the rise adds to wherever the root is placed instead of overwriting it.
void Build(engine::SceneObject& root, const FloatingTextLook& look, const engine::Color& color) {
    root.AddComponent<engine::ui::RectTransform>().SetSizeDelta({300, look.FontSize() * 1.5f});
    auto& label = engine::ui::RectTransform::Create("Label", &root.GetTransform());
    label.SetSizeDelta({300, look.FontSize() * 1.5f});
    auto& text = label.GetObject().AddComponent<engine::ui::Text>();
    text.fontSize = look.FontSize();
    text.SetColor(color);
    text.outline = look.Outline();
    auto& rise = label.GetObject().AddComponent<Gearbox::Tweens::MoveAnchoredTween>();
    // Starting on enable lets a reused text rise again without a separate call.
    rise.Configure(
        {.duration = look.RiseSeconds(), .easeType = engine::tween::Ease::OutQuad, .executeOnEnable = true});
    // The timing and the path go in through two Configure calls, and the tween needs both. The
    // default path climbs 160 from the root's position.
    rise.Configure(
        Gearbox::Tweens::MoveAnchoredTween::Config{.startPosition = {0, 0}, .endPosition = {0, look.Rise()}});
    root.AddComponent<Gearbox::UserInterfaceManager::TextEffect>().Configure(
        {.text = text, .worldRenderer = FloatingTextTemplates::kRendererId});
    // The life should be no shorter than the rise, or the text leaves before it reaches the top.
    // By default it rises for 0.8 seconds and goes back after 0.9, so it rests for the last 0.1.
    root.AddComponent<Gearbox::ObjectPool::ObjectReturnerAtPool>().Configure(
        {.lifeTime = look.LifeSeconds()});
}

// Everything visible hangs under "Shown", which the view gets as its activeObject, so the bar can
// be hidden while the root with the view stays active.
void BuildHealthBar(engine::SceneObject& root, const FloatingTextLook::HealthBar& look) {
    root.AddComponent<engine::ui::RectTransform>().SetSizeDelta(look.size);
    engine::SceneObject& shown = engine::SceneObject::Create("Shown", &root.GetTransform());
    shown.AddComponent<engine::ui::RectTransform>().SetSizeDelta(look.size);
    // All three images have the same size and lie on top of each other, so the order of the calls
    // matters: back, then trail, then health in front. Only the last two are of the filled type,
    // as they have to show a part of their width.
    auto image = [&](const char* name, const engine::Color& color, bool filled) -> engine::ui::Image& {
        auto& rect = engine::ui::RectTransform::Create(name, &shown.GetTransform());
        rect.SetSizeDelta(look.size);
        auto& img = rect.GetObject().AddComponent<engine::ui::Image>();
        img.SetColor(color);
        if (filled) img.type = engine::ui::Image::Type::Filled;
        return img;
    };
    image("Back", look.backColor, false);
    auto& trail = image("Trail", look.trailColor, true);
    auto& health = image("Health", look.healthColor, true);
    // A copy, because the look is const and shared by all bars, while the three objects set below
    // belong to this one.
    auto config = look.bar;
    config.activeObject = shown;
    config.filledBackground = trail;
    config.filledHealth = health;
    root.AddComponent<Gearbox::HealthSystem::HealthBarView>().Configure(config);
}

} // namespace

void FloatingTextTemplates::Register() {
    auto look = std::make_shared<const FloatingTextLook>(
        engine::AssetDatabase::Get<FloatingTextLook>(FloatingTextLook::kAssetName));
    engine::PrefabRegistry::Register(
        kCoinsName, [look](engine::SceneObject& root) { Build(root, *look, look->CoinsColor()); });
    // GetHealthBar returns a reference into the look, which stays valid because the lambda owns a
    // share of it.
    engine::PrefabRegistry::Register(
        kHealthBarName, [look](engine::SceneObject& root) { BuildHealthBar(root, look->GetHealthBar()); });
    engine::PrefabRegistry::Register(
        kGiftName, [look](engine::SceneObject& root) { Build(root, *look, look->GiftColor()); });
}
