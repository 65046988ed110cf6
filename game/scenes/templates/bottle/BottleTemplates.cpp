/*
 * Registers the bottle templates and assembles them when a prefab is asked for. Register reads the
 * look and the shatter values once, then hands shared copies to the builder lambdas, which run
 * later with a zero-based level index. A breakable gets its intact model first, then the shell and
 * pre-broken variants around it, and last, for kinds that splash, a liquid chosen by colour. The
 * same index picks the model, the tint, the variants and the object's level, so they stay in step.
 */
#include "game/scenes/templates/bottle/BottleTemplates.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "Gearbox/ObjectPool/PoolableObjectData.h"
#include "LiquidSplashEffect/LiquidConfig.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Prefab.h"
#include "game/run/DestructionLiquidSplash.h"
#include "game/scenes/templates/TemplateParts.h"
#include "game/scenes/templates/bottle/BottleLook.h"
#include "game/scenes/templates/bottle/BottleModel.h"
#include "game/scenes/templates/bottle/BottleShards.h"
#include "game/scenes/templates/breakable/BreakableParts.h"
#include "game/scenes/templates/breakable/ShatterConfig.h"
#include "game/scenes/templates/effects/EffectTemplates.h"

void BottleTemplates::BuildModel(engine::SceneObject& root, const BottleLook& look, const BottleKind& kind,
                                 int index) {
    BottleModel::Build(root.GetTransform(), look, kind, index);
}

// Expects an index within the look's tints: at() throws on one outside, a negative one included,
// as the cast turns it into a huge number.
void BottleTemplates::BuildBreakable(engine::SceneObject& root, const BottleLook& look,
                                     const ShatterConfig& shatter, const BottleKind& kind, int index) {
    // The model is a child of its own so that the break can switch it off while the root and the
    // pieces under it stay active.
    engine::SceneObject& model = engine::SceneObject::Create("Model", &root.GetTransform());
    BuildModel(model, look, kind, index);
    const float height = kind.Height();
    const engine::Color tint = look.Tints().at(static_cast<std::size_t>(index));
    // The trigger stands on the root's origin: a height of 1.2 puts its centre at 0.6, so it spans
    // 0 to 1.2. Its depth is never less than its width, so a flat kind still gets a deep box.
    BreakableParts::Build(root, model,
                          {.level = index,
                           .top = height,
                           .ballsColor = tint,
                           .triggerSize = {kind.Width(), height, std::max(kind.Width(), kind.Depth())},
                           .triggerCenter = {0, height * 0.5f, 0},
                           .shading = TemplateParts::ShadingOf(look.FlatShading()),
                           .force = kind.breaks.force,
                           .lift = kind.breaks.lift,
                           .variants = BottleShards::Variants(look, kind, shatter, index)},
                          shatter);
    if (!kind.breaks.splash) return;
    // The liquid it held spills where it stood: the palette's liquid nearest in hue to what its glass looks
    // filled with.
    const auto& liquids =
        engine::AssetDatabase::Get<LiquidSplashEffect::LiquidConfig>("LiquidConfig").AvailableColors();
    // Taking the mean away leaves only the colour's lean, and normalizing drops its strength: (1,
    // 0, 0) and (0.5, 0, 0) both give about (0.82, -0.41, -0.41). A grey has next to no lean, so
    // it is returned unscaled rather than divided by a length near zero.
    auto hue = [](const engine::Color& c) {
        const engine::Vec3 v(c.r, c.g, c.b);
        const engine::Vec3 grey(glm::dot(v, engine::Vec3(1.0f / 3)));
        return glm::length(v - grey) > 1e-4f ? glm::normalize(v - grey) : v - grey;
    };
    std::optional<engine::Color> liquid;
    // A dot product of two unit vectors is at least -1, so -2 lets the first colour win; on a tie
    // the earlier one stays. With no colours listed, liquid stays empty.
    float best = -2;
    for (const engine::Color& c : liquids)
        if (const float d = glm::dot(hue(c), hue(tint)); d > best) {
            best = d;
            liquid = c;
        }
    root.AddComponent<DestructionLiquidSplash>().Configure(
        {.splash = &engine::AssetDatabase::Get<Gearbox::ObjectPool::PoolableObjectData>(
             EffectTemplates::kLiquidSplashData),
         .liquid = liquid});
}

void BottleTemplates::Register() {
    // A copy: the builders outlive any reload or clearing of the asset cache.
    auto look =
        std::make_shared<const BottleLook>(engine::AssetDatabase::Get<BottleLook>(BottleLook::kAssetName));
    auto shatter = std::make_shared<const ShatterConfig>(
        engine::AssetDatabase::Get<ShatterConfig>(ShatterConfig::kAssetName));
    // The number of tints sets how many levels the model family and every kind get.
    const int count = static_cast<int>(look->Tints().size());
    engine::PrefabRegistry::RegisterFamily(
        TemplateParts::LevelNames(&ModelName, count),
        [look](engine::SceneObject& root, int i) { BuildModel(root, *look, look->Kinds().front(), i); });
    for (const BottleKind& kind : look->Kinds()) {
        // The kind lives in the look the builder holds, so the reference stays good.
        engine::PrefabRegistry::RegisterFamily(
            TemplateParts::LevelNames([&kind](int level) { return Name(kind.name, level); }, count),
            [look, shatter, &kind](engine::SceneObject& root, int i) {
                BuildBreakable(root, *look, *shatter, kind, i);
            });
    }
}
