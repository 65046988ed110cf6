/*
 * Builds the gift from primitives: the whole box, its lid, and the breakable version that falls
 * apart into walls and bow halves. The sizes derive from the box's edge in GiftLook, and both box
 * and lid stand on their origin, so heights are measured up from zero. AddBow is shared by the box
 * and the lid, while BuildBreakable puts the whole model in a child and lists matching shards for
 * BreakableParts. Register makes prefabs of the plain model and the breakable gift, both working
 * from one copy of the look.
 */
#include "game/scenes/templates/gift/GiftTemplates.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Prefab.h"
#include "engine/parts/PrimitivePart.h"
#include "game/scenes/templates/TemplateParts.h"
#include "game/scenes/templates/breakable/BreakableParts.h"
#include "game/scenes/templates/breakable/ShatterConfig.h"
#include "game/scenes/templates/gift/GiftLook.h"

using engine::PrimitiveType;

void GiftTemplates::BuildModel(engine::SceneObject& root, const GiftLook& look) {
    const auto shading = TemplateParts::ShadingOf(look.FlatShading());
    const auto wrap = TemplateParts::Glossy(look.WrapColor(), look.Specular(), look.Shininess());
    const auto ribbon = TemplateParts::Glossy(look.RibbonColor(), look.Specular(), look.Shininess());
    auto& parent = root.GetTransform();
    const float size = look.Size();
    // With the default edge of 0.7 and a share of 0.18 the ribbon is 0.126 wide.
    const float band = size * look.RibbonWidth();
    // The ribbon stands a hair proud of the paper on every side it crosses, so the two never fight for depth.
    const float proud = size * 1.02f;
    // Raising each part by half the edge puts the bottom of the box at the origin. The ribbons
    // share this centre, so their extra size is split evenly: at an edge of 0.7 they measure 0.714
    // and stand out by 0.007 on each side.
    const float centre = size * 0.5f;
    engine::PrimitivePart::Add(parent, {.name = "Box",
                                        .type = PrimitiveType::Box,
                                        .shading = shading,
                                        .material = wrap,
                                        .position = {0, centre, 0},
                                        .scale = {size, size, size}});
    // Each ribbon is a slab through the whole box, thin along one axis only. The paper hides its
    // inside, and what shows is a closed band over the top and down two sides.
    engine::PrimitivePart::Add(parent, {.name = "RibbonX",
                                        .type = PrimitiveType::Box,
                                        .shading = shading,
                                        .material = ribbon,
                                        .position = {0, centre, 0},
                                        .scale = {proud, proud, band}});
    engine::PrimitivePart::Add(parent, {.name = "RibbonZ",
                                        .type = PrimitiveType::Box,
                                        .shading = shading,
                                        .material = ribbon,
                                        .position = {0, centre, 0},
                                        .scale = {band, proud, proud}});
    AddBow(root, look, size);
}

// The top is the height of the face the bow sits on: the edge for the box, the lid's height for
// the lid. The loops themselves are sized from the box's edge, so the bow is the same on both.
void GiftTemplates::AddBow(engine::SceneObject& root, const GiftLook& look, float top) {
    // Two loops leaning apart on the top face.
    const float loop = look.Size() * look.BowSize();
    // The side flips both the offset and the tilt, which makes the loops mirror each other. With
    // the defaults a loop is 0.21 wide and its centre lies 0.0945 to the side and 0.063 above the
    // face. That leaves the centres 0.189 apart, less than one width, so the loops meet in the
    // middle.
    for (const float side : {-1.0f, 1.0f})
        engine::PrimitivePart::Add(
            root.GetTransform(),
            {.name = side < 0 ? "BowLeft" : "BowRight",
             .type = PrimitiveType::Sphere,
             .shading = TemplateParts::ShadingOf(look.FlatShading()),
             .material = TemplateParts::Glossy(look.RibbonColor(), look.Specular(), look.Shininess()),
             .position = {side * loop * 0.45f, top + loop * 0.3f, 0},
             .eulerAngles = {0, 0, side * -35.0f},
             .scale = {loop, loop * 0.6f, loop * 0.5f}});
}

// The lid's underside is at the origin, so it closes the box when placed at the height of the
// box's edge.
void GiftTemplates::BuildLid(engine::SceneObject& root, const GiftLook& look) {
    const auto shading = TemplateParts::ShadingOf(look.FlatShading());
    const auto wrap = TemplateParts::Glossy(look.WrapColor(), look.Specular(), look.Shininess());
    const auto ribbon = TemplateParts::Glossy(look.RibbonColor(), look.Specular(), look.Shininess());
    auto& parent = root.GetTransform();
    // A lid a little wider than the box, so it reads as the part that comes off.
    const float size = look.Size() * 1.06f;
    // Height and ribbon width are taken from the box's edge, not from the widened lid, so the band
    // on the lid is as wide as the one on the box. An edge of 0.7 gives a lid 0.742 wide and 0.126
    // high.
    const float height = look.Size() * 0.18f;
    const float band = look.Size() * look.RibbonWidth();
    engine::PrimitivePart::Add(parent, {.name = "Lid",
                                        .type = PrimitiveType::Box,
                                        .shading = shading,
                                        .material = wrap,
                                        .position = {0, height * 0.5f, 0},
                                        .scale = {size, height, size}});
    // The two bands differ only in which horizontal axis is the long one. As on the box they are
    // slightly larger than what they wrap: a lid 0.126 high gets a band about 0.131 high, which
    // stands out by some 0.0025 above and below.
    for (const bool alongX : {true, false})
        engine::PrimitivePart::Add(parent,
                                   {.name = alongX ? "LidRibbonX" : "LidRibbonZ",
                                    .type = PrimitiveType::Box,
                                    .shading = shading,
                                    .material = ribbon,
                                    .position = {0, height * 0.5f, 0},
                                    .scale = alongX ? engine::Vec3{size * 1.02f, height * 1.04f, band}
                                                    : engine::Vec3{band, height * 1.04f, size * 1.02f}});
    AddBow(root, look, height);
}

void GiftTemplates::BuildBreakable(engine::SceneObject& root, const GiftLook& look,
                                   const ShatterConfig& shatter) {
    // The whole gift gets an object of its own, apart from the shards, so that BreakableParts
    // receives it as one piece.
    engine::SceneObject& model = engine::SceneObject::Create("Model", &root.GetTransform());
    BuildModel(model, look);
    const auto wrap = TemplateParts::Glossy(look.WrapColor(), look.Specular(), look.Shininess());
    const auto ribbon = TemplateParts::Glossy(look.RibbonColor(), look.Specular(), look.Shininess());
    const float size = look.Size();
    const float t = shatter.Thickness();
    // Distance from the middle to the centre of a side wall, chosen so that the wall's outer face
    // is flush with the box. An edge of 0.7 and a thickness of 0.1 give 0.3, and half a thickness
    // more reaches 0.35, half the edge. The floor and the top wall are set in by half a thickness
    // in the same way.
    const float half = (size - t) * 0.5f;
    const float centre = size * 0.5f;
    // The box opens into its six walls, and the bow comes off in two halves.
    std::vector<BreakableParts::Shard> shards = {
        {.position = {0, t * 0.5f, 0}, .scale = {size, t, size}, .material = wrap},
        {.position = {0, size - t * 0.5f, 0}, .scale = {size, t, size}, .material = ribbon},
        {.position = {-half, centre, 0}, .scale = {t, size, size}, .material = wrap},
        {.position = {half, centre, 0}, .scale = {t, size, size}, .material = wrap},
        {.position = {0, centre, -half}, .scale = {size, size, t}, .material = wrap},
        {.position = {0, centre, half}, .scale = {size, size, t}, .material = wrap}};
    const float loop = size * look.BowSize();
    // Repeats the offsets and tilt of AddBow with the box's edge as the top, so the halves start
    // where the loops of the whole model are; change both together. The depth is never less than
    // the shard thickness: a loop of 0.21 would be 0.105 deep, but a thickness of 0.12 raises that
    // to 0.12.
    for (const float side : {-1.0f, 1.0f})
        shards.push_back({.position = {side * loop * 0.45f, size + loop * 0.3f, 0},
                          .eulerAngles = {0, 0, side * -35.0f},
                          .scale = {loop, loop * 0.6f, std::max(loop * 0.5f, t)},
                          .material = ribbon});
    // The trigger is the box itself, from the ground up to its edge, and the bow above it does not
    // count. There is a single variant, and the shard list is moved into it, so it must not be
    // used after this call.
    BreakableParts::Build(root, model,
                          {.level = 0,
                           .gift = true,
                           .top = size,
                           .triggerSize = {size, size, size},
                           .triggerCenter = {0, centre, 0},
                           .shading = TemplateParts::ShadingOf(look.FlatShading()),
                           .variants = {std::move(shards)}},
                          shatter);
}

void GiftTemplates::Register() {
    // A copy: the builder outlives any reload or clearing of the asset cache.
    auto look = std::make_shared<const GiftLook>(engine::AssetDatabase::Get<GiftLook>(GiftLook::kAssetName));
    auto shatter = std::make_shared<const ShatterConfig>(
        engine::AssetDatabase::Get<ShatterConfig>(ShatterConfig::kAssetName));
    // Both builders share one look, so the plain model and the one on the track keep the same
    // proportions and colours.
    engine::PrefabRegistry::Register(kModelName,
                                     [look](engine::SceneObject& root) { BuildModel(root, *look); });
    engine::PrefabRegistry::Register(kTrackGiftName, [look, shatter](engine::SceneObject& root) {
        BuildBreakable(root, *look, *shatter);
    });
}
