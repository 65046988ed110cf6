/*
 * Registers two prefabs that share one builder and differ only in colour. Registration copies the
 * look once and both callbacks hold that copy, so every text built later takes its sizes and times
 * from it. The root carries the effect and the return to the pool, while a child label holds the
 * text and moves.
 */
#include "game/scenes/FloatingTextTemplates.h"

#include <memory>

#include "Gearbox/ObjectPool/ObjectReturnerAtPool.h"
#include "Gearbox/Tweens/MoveAnchoredTween.h"
#include "Gearbox/UserInterfaceManager/TextEffect.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Prefab.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/scenes/FloatingTextLook.h"

namespace {

void Build(engine::SceneObject& root, const FloatingTextLook& look, const engine::Color& color) {
    root.AddComponent<engine::ui::RectTransform>().SetSizeDelta({300, look.FontSize() * 1.5f});
    // The text sits on a child so that the tween moves the label alone and leaves the root's
    // position to whatever places it.
    auto& label = engine::ui::RectTransform::Create("Label", &root.GetTransform());
    label.SetSizeDelta({300, look.FontSize() * 1.5f});
    auto& text = label.GetObject().AddComponent<engine::ui::Text>();
    text.fontSize = look.FontSize();
    text.SetColor(color);
    auto& rise = label.GetObject().AddComponent<Gearbox::Tweens::MoveAnchoredTween>();
    rise.Configure(
        {.duration = look.RiseSeconds(), .easeType = engine::tween::Ease::OutQuad, .executeOnEnable = true});
    rise.Configure(
        Gearbox::Tweens::MoveAnchoredTween::Config{.startPosition = {0, 0}, .endPosition = {0, look.Rise()}});
    root.AddComponent<Gearbox::UserInterfaceManager::TextEffect>().Configure(
        {.text = text, .worldRenderer = FloatingTextTemplates::kRendererId});
    // With the default look the rise ends at 0.8 s and the lifetime at 0.9 s, so the text rests
    // 0.1 s at the top; a lifetime shorter than the rise would cut the movement off.
    root.AddComponent<Gearbox::ObjectPool::ObjectReturnerAtPool>().Configure(
        {.lifeTime = look.LifeSeconds()});
}

} // namespace

void FloatingTextTemplates::Register() {
    auto look = std::make_shared<const FloatingTextLook>(
        engine::AssetDatabase::Get<FloatingTextLook>(FloatingTextLook::kAssetName));
    engine::PrefabRegistry::Register(
        kCoinsName, [look](engine::SceneObject& root) { Build(root, *look, look->CoinsColor()); });
    engine::PrefabRegistry::Register(
        kGiftName, [look](engine::SceneObject& root) { Build(root, *look, look->GiftColor()); });
}
