/*
 * Builds the bottle and flask prefabs from the look and shatter configs. Register captures copies
 * of both configs in builder functions, one family each for plain models, breakable bottles and
 * breakable flasks. The plain model stacks body, neck and cork from primitives; a breakable object
 * wraps that same model and adds shard variants and a liquid splash. Both builders work out
 * heights from the same Shape, so a change to the stacking in one has to be matched in the other
 * or the shards no longer line up with the intact glass.
 */
#include "game/scenes/BottleTemplates.h"

#include <memory>

#include "Gearbox/ObjectPool/PoolableObjectData.h"
#include "LiquidSplashEffect/LiquidConfig.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Prefab.h"
#include "engine/parts/PrimitivePart.h"
#include "game/run/DestructionLiquidSplash.h"
#include "game/scenes/BottleLook.h"
#include "game/scenes/BreakableParts.h"
#include "game/scenes/EffectTemplates.h"
#include "game/scenes/ShatterConfig.h"
#include "game/scenes/TemplateParts.h"

using engine::PrimitiveType;
using engine::Vec3;

// Stacks the pieces upwards from y = 0 under the root's transform. The index is zero-based and
// must be below the number of tints, since at() throws std::out_of_range beyond it.
void BottleTemplates::BuildModel(engine::SceneObject& root, const BottleLook& look, int index, bool flask) {
    const BottleLook::Shape& s = flask ? look.Flask() : look.Bottle();
    const auto shading = TemplateParts::ShadingOf(look.FlatShading());
    // One glass material for the whole body, so a recolour tints the bottle as one piece.
    const auto glass = TemplateParts::Glossy(look.Tints().at(static_cast<std::size_t>(index)),
                                             look.Specular(), look.Shininess());
    auto& parent = root.GetTransform();
    // The built-in cylinder is two units tall and one across, the sphere one unit across.
    float neckStart = s.bodyHeight;
    if (s.roundBody) {
        engine::PrimitivePart::Add(parent, {.name = "Body",
                                            .type = PrimitiveType::Sphere,
                                            .shading = shading,
                                            .material = glass,
                                            .position = {0, s.bodyHeight * 0.5f, 0},
                                            .scale = {s.bodyDiameter, s.bodyHeight, s.bodyDiameter}});
        // The neck rises out of the sphere's top without a gap where the curve falls away.
        neckStart -= s.neckDiameter * 0.5f;
    } else {
        // The cylinder is already two units tall, so its y scale is half the wanted height: a body
        // of 0.9 gets 0.45 and is centred at 0.45, which puts its base on the origin.
        engine::PrimitivePart::Add(parent, {.name = "Body",
                                            .type = PrimitiveType::Cylinder,
                                            .shading = shading,
                                            .material = glass,
                                            .position = {0, s.bodyHeight * 0.5f, 0},
                                            .scale = {s.bodyDiameter, s.bodyHeight * 0.5f, s.bodyDiameter}});
        // The sphere is centred on the body's top edge and is twice the shoulder height tall, so
        // its lower half hides inside the cylinder and only the upper half shows as a dome. A
        // height of zero leaves the body flat-topped.
        if (s.shoulderHeight > 0)
            engine::PrimitivePart::Add(parent,
                                       {.name = "Shoulder",
                                        .type = PrimitiveType::Sphere,
                                        .shading = shading,
                                        .material = glass,
                                        .position = {0, s.bodyHeight, 0},
                                        .scale = {s.bodyDiameter, s.shoulderHeight * 2, s.bodyDiameter}});
    }
    const float neckTop = s.bodyHeight + s.neckHeight;
    // The neck spans neckStart to neckTop, whatever the body's shape. With the default flask,
    // neckStart is 0.75 - 0.11 = 0.64 and neckTop is 1.10, so the centre is 0.87 and the y scale
    // 0.23. Sinking the start lengthens the neck downwards without moving its top, so the cork's
    // position doesn't depend on it.
    engine::PrimitivePart::Add(parent,
                               {.name = "Neck",
                                .type = PrimitiveType::Cylinder,
                                .shading = shading,
                                .material = glass,
                                .position = {0, (neckStart + neckTop) * 0.5f, 0},
                                .scale = {s.neckDiameter, (neckTop - neckStart) * 0.5f, s.neckDiameter}});
    // The cork rests on neckTop, and its upper end equals Shape::Height(): 1.10 + 0.14 = 1.24 for
    // the default flask.
    engine::PrimitivePart::Add(parent, {.name = "Cork",
                                        .type = PrimitiveType::Cylinder,
                                        .shading = shading,
                                        .color = look.CorkColor(),
                                        .position = {0, neckTop + s.corkHeight * 0.5f, 0},
                                        .scale = {s.corkDiameter, s.corkHeight * 0.5f, s.corkDiameter}});
}

void BottleTemplates::BuildBreakable(engine::SceneObject& root, const BottleLook& look,
                                     const ShatterConfig& shatter, int index, bool flask) {
    const BottleLook::Shape& s = flask ? look.Flask() : look.Bottle();
    // The intact model gets a child object of its own, so BreakableParts::Build can be handed it
    // separately from the root that carries the components.
    engine::SceneObject& model = engine::SceneObject::Create("Model", &root.GetTransform());
    BuildModel(model, look, index, flask);

    // The shards are the intact glass's colour, see-through; each variant cuts the body into panes of its
    // own count.
    const auto glass = TemplateParts::Glass(look.Tints().at(static_cast<std::size_t>(index)), 0.55f);
    // Zero specular keeps the cork shards matt beside the glass.
    const auto cork = TemplateParts::Glossy(look.CorkColor(), 0, 1);
    const float neckTop = s.bodyHeight + s.neckHeight;
    // The trigger reaches from the ground to the cork's top: the default bottle is 0.9 + 0.35 +
    // 0.14 = 1.39 tall, so its centre lies at 0.695.
    BreakableParts::Desc desc{.level = index,
                              .top = s.Height(),
                              .ballsColor = look.Tints().at(static_cast<std::size_t>(index)),
                              .triggerSize = {s.bodyDiameter, s.Height(), s.bodyDiameter},
                              .triggerCenter = {0, s.Height() * 0.5f, 0},
                              .shading = TemplateParts::ShadingOf(look.FlatShading())};
    // Each pane count yields one complete variant: the body's panes plus one neck shard and one
    // cork shard, centred by the same heights as the model. All variants must be in desc before
    // Build is called.
    for (const int around : shatter.PanesAround()) {
        std::vector<BreakableParts::Shard> shards;
        BreakableParts::AddPanes(shards, around, s.bodyDiameter, 0, s.bodyHeight, shatter.Thickness(), glass);
        shards.push_back({.position = {0, s.bodyHeight + s.neckHeight * 0.5f, 0},
                          .scale = {s.neckDiameter, s.neckHeight, s.neckDiameter},
                          .material = glass});
        shards.push_back({.position = {0, neckTop + s.corkHeight * 0.5f, 0},
                          .scale = {s.corkDiameter, s.corkHeight, s.corkDiameter},
                          .material = cork});
        desc.variants.push_back(std::move(shards));
    }
    BreakableParts::Build(root, model, desc, shatter);
    // The liquid it held spills where it stood.
    // The bottle spills the liquid of the palette that its glass looks filled with: the nearest in hue.
    const auto& liquids =
        engine::AssetDatabase::Get<LiquidSplashEffect::LiquidConfig>("LiquidConfig").AvailableColors();
    const engine::Color tint = look.Tints().at(static_cast<std::size_t>(index));
    // Subtracting the mean of the channels leaves only the colour's direction away from grey, and
    // normalising drops its strength: red (1, 0, 0) and pink (1, 0.5, 0.5) both give about (0.82,
    // -0.41, -0.41). A near-grey colour has no usable direction and is returned unnormalised,
    // which avoids dividing by zero.
    auto hue = [](const engine::Color& c) {
        const engine::Vec3 v(c.r, c.g, c.b);
        const engine::Vec3 grey(glm::dot(v, engine::Vec3(1.0f / 3)));
        return glm::length(v - grey) > 1e-4f ? glm::normalize(v - grey) : v - grey;
    };
    // Stays empty when the palette has no colours, and is passed on that way.
    std::optional<engine::Color> liquid;
    // The dot product of two such directions is never below about -1, so starting at -2 lets the
    // first palette colour always be taken. The strict comparison keeps the earlier colour on a
    // tie; a pure grey tint scores 0 against everything and so gets the first one.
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
    // The tint count sets the size of all three families, so a bottle and a flask of the same
    // index share a tint. Count and configs are fixed here; later edits to those two assets don't
    // reach these builders.
    const int count = static_cast<int>(look->Tints().size());
    engine::PrefabRegistry::RegisterFamily(
        TemplateParts::LevelNames(&ModelName, count),
        [look](engine::SceneObject& root, int i) { BuildModel(root, *look, i, false); });
    engine::PrefabRegistry::RegisterFamily(TemplateParts::LevelNames(&BottleName, count),
                                           [look, shatter](engine::SceneObject& root, int i) {
                                               BuildBreakable(root, *look, *shatter, i, false);
                                           });
    engine::PrefabRegistry::RegisterFamily(TemplateParts::LevelNames(&FlaskName, count),
                                           [look, shatter](engine::SceneObject& root, int i) {
                                               BuildBreakable(root, *look, *shatter, i, true);
                                           });
}
