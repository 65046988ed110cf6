/*
 * Registers two prefab builders for the menu row, a level's bottle and a separator dot, both
 * drawing on one shared copy of the menu's config. Building a bottle lays out its pictures, corks,
 * number and star as children, then hands references to them to a UIMenuBottle on the root.
 * Pictures and corks are placed by shares of the root's rectangle and so grow with it, while the
 * number's height and the star are in fixed units.
 */
#include "game/scenes/templates/menu/MenuTemplates.h"

#include <memory>
#include <string>

#include "Gearbox/Tweens/MoveAnchoredTween.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menu/UIMenuBottle.h"
#include "game/previews/PreviewImage.h"
#include "game/scenes/menu/MenuSceneConfig.h"
#include "game/scenes/templates/GameSprites.h"

namespace {

// A child spanning a share of its parent: `centre` and `size` as shares of the parent's rectangle.
engine::ui::RectTransform& Part(const char* name, engine::Transform& parent, engine::Vec2 centre,
                                engine::Vec2 size) {
    // The share becomes a pair of anchors: a centre of {0.5, 0.5} with a size of {0.4, 1} gives
    // anchors from {0.3, 0} to {0.7, 1}.
    auto& rect = engine::ui::RectTransform::Create(name, &parent);
    rect.SetAnchors(centre - size * 0.5f, centre + size * 0.5f);
    // With a zero delta the rectangle is exactly what the anchors span; another value would add
    // fixed units that don't scale with the parent.
    rect.SetSizeDelta({0, 0});
    return rect;
}

// A preview picture centred in the parent at its full height; `width` is a share of the parent's
// width, not a count of units.
engine::SceneObject& Picture(const char* name, engine::Transform& parent, float width,
                             const char* previewId) {
    auto& rect = Part(name, parent, {0.5f, 0.5f}, {width, 1});
    rect.GetObject().AddComponent<engine::ui::RawImage>().SetRaycastTarget(false);
    rect.GetObject().AddComponent<PreviewImage>().Configure({.bottlePreviewId = previewId});
    return rect.GetObject();
}

// `y` is the height of the cork's centre as a share of the parent, and look.corkSize is a share
// too, so a cork keeps its place on the bottle at either size.
engine::SceneObject& Cork(const char* name, engine::Transform& parent, const MenuSceneConfig::Bottle& look,
                          float y, const engine::Color& color) {
    auto& rect = Part(name, parent, {0.5f, y}, look.corkSize);
    auto& image = rect.GetObject().AddComponent<engine::ui::Image>();
    image.sprite = "RoundedRectSmall";
    image.type = engine::ui::Image::Type::Sliced;
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return rect.GetObject();
}

// The root's RectTransform comes first, because the children's anchors are measured against its
// rectangle.
void BuildBottle(engine::SceneObject& root, const MenuSceneConfig::Bottle& look) {
    auto& rect = root.AddComponent<engine::ui::RectTransform>();
    rect.SetSizeDelta(look.smallSize);
    engine::Transform& t = root.GetTransform();
    // Both pictures and both corks are built for every bottle, so one template serves any level;
    // UIMenuBottle receives all four.
    engine::SceneObject& chosen =
        Picture("Chosen Bottle", t, look.pictureWidth, MenuTemplates::kChosenBottlePreviewId);
    engine::SceneObject& other = Picture("Bottle", t, look.pictureWidth, MenuTemplates::kBottlePreviewId);
    engine::SceneObject& chosenCork = Cork("Chosen Cork", t, look, look.chosenCorkY, look.chosenCorkColor);
    auto& pop = chosenCork.AddComponent<Gearbox::Tweens::MoveAnchoredTween>();
    // The tween takes its settings in two calls: the timing shared by tweens here, the path of the
    // movement below. OutBack runs a little past the end position and settles back, which gives
    // the pop.
    pop.Configure(Gearbox::Tweens::AbstractTween::Config{.duration = look.corkDuration,
                                                         .easeType = engine::tween::Ease::OutBack});
    // Positions are offsets from the cork's anchored place, so {0, 0} is the cork at rest. corkPop
    // is in interface units, unlike the cork's own height and size.
    pop.Configure(Gearbox::Tweens::MoveAnchoredTween::Config{.startPosition = {0, 0},
                                                             .endPosition = {0, look.corkPop}});
    engine::SceneObject& closedCork = Cork("Closed Cork", t, look, look.closedCorkY, look.closedCorkColor);

    auto& numberRect = engine::ui::RectTransform::Create("Number", &t);
    numberRect.SetAnchors({0, look.numberY}, {1, look.numberY});
    numberRect.SetSizeDelta({0, look.numberSize * 1.6f});
    auto& number = numberRect.GetObject().AddComponent<engine::ui::Text>();
    number.fontSize = look.numberSize;
    number.SetColor(look.numberColor);
    number.SetRaycastTarget(false);

    // A gold star over the bottle's shoulder tells a bonus level from the others.
    auto& star = engine::ui::RectTransform::Create("Bonus Star", &t);
    // Both anchors meet in one point, so the size delta is the star's whole size and stays the
    // same when the bottle grows; only its place moves.
    star.SetAnchors(look.bonusStarAt, look.bonusStarAt);
    star.SetSizeDelta(engine::Vec2(look.bonusStarSize));
    auto& starImage = star.GetObject().AddComponent<engine::ui::Image>();
    starImage.sprite = GameSprites::kStar;
    starImage.SetRaycastTarget(false);
    star.GetObject().SetActive(false);

    // Added last, because it takes references to the children built above. They are all
    // descendants of the root and so belong to the same instance.
    root.AddComponent<UIMenuBottle>().Configure({.level = number,
                                                 .chosenBottle = chosen,
                                                 .notChosenBottle = other,
                                                 .chosenCork = chosenCork,
                                                 .closedCork = closedCork,
                                                 .corkTween = pop,
                                                 .bonusMark = star.GetObject(),
                                                 .bigSize = look.bigSize,
                                                 .smallSize = look.smallSize});
}

void BuildDot(engine::SceneObject& root, const MenuSceneConfig::Row& row) {
    root.AddComponent<engine::ui::RectTransform>().SetSizeDelta(row.dotSize);
    auto& image = root.AddComponent<engine::ui::Image>();
    image.sprite = "Circle";
    image.SetColor(row.dotColor);
    image.SetRaycastTarget(false);
}

} // namespace

void MenuTemplates::Register() {
    // A copy: the builders outlive any reload or clearing of the asset cache.
    auto config = std::make_shared<const MenuSceneConfig>(
        engine::AssetDatabase::Get<MenuSceneConfig>(MenuSceneConfig::kAssetName));
    // Each builder holds the shared pointer by value, so the config lives as long as either
    // registration does.
    engine::PrefabRegistry::Register(
        kBottleName, [config](engine::SceneObject& root) { BuildBottle(root, config->GetBottle()); });
    engine::PrefabRegistry::Register(
        kDotName, [config](engine::SceneObject& root) { BuildDot(root, config->GetRow()); });
}
