/*
 * Lists the pieces a bottle breaks into, one complete set for each entry of the kind's `around`.
 * Variants makes the materials once and shares them between the sets, then cuts the body into
 * slats or panes and adds the held bottles, foot, handle, neck and cork as single pieces.
 * Positions use the same origin and BottleKind measurements as BottleModel, so the pieces start
 * about where the intact parts stood. A shard is given by its centre and full size, unlike the
 * model's cylinders, which are scaled by half their height.
 */
#include "game/scenes/templates/bottle/BottleShards.h"

#include "game/scenes/templates/TemplateParts.h"
#include "game/scenes/templates/bottle/BottleLook.h"
#include "game/scenes/templates/breakable/ShatterConfig.h"

using BreakableParts::Shard;
using engine::Vec3;

namespace {

// Each side of the crate in `slats` planks lying along it, and the bottom as one board.
void Slats(std::vector<Shard>& shards, const BottleKind& k, int slats,
           const std::shared_ptr<engine::Material>& wood) {
    const float w = k.bodyDiameter, d = k.Depth(), h = k.bodyHeight, y0 = k.BodyBottom();
    const float t = k.Wall();
    // Needs at least one slat, which BottleKind::Check ensures. A height of 0.45 in 3 slats gives
    // 0.15 each, centred at 0.075, 0.225 and 0.375; drawn at 0.9 of that, they leave gaps of
    // 0.015. With the bottom board this makes 1 + 3 * 4 = 13 shards.
    const float plank = h / static_cast<float>(slats);
    shards.push_back({.position = {0, y0 + t * 0.5f, 0}, .scale = {w, t, d}, .material = wood});
    for (int i = 0; i < slats; ++i) {
        const float y = y0 + plank * (static_cast<float>(i) + 0.5f);
        shards.push_back(
            {.position = {0, y, (d - t) * 0.5f}, .scale = {w, plank * 0.9f, t}, .material = wood});
        shards.push_back(
            {.position = {0, y, -(d - t) * 0.5f}, .scale = {w, plank * 0.9f, t}, .material = wood});
        shards.push_back(
            {.position = {(w - t) * 0.5f, y, 0}, .scale = {t, plank * 0.9f, d}, .material = wood});
        shards.push_back(
            {.position = {-(w - t) * 0.5f, y, 0}, .scale = {t, plank * 0.9f, d}, .material = wood});
    }
}

// The crate's small bottles tumble out whole: one piece each, the size of its body.
void HeldBottles(std::vector<Shard>& shards, const BottleLook& look, const BottleKind& k,
                 const std::shared_ptr<engine::Material>& glass) {
    // Variants calls this for every kind, so finding nothing is the normal case for a bottle that
    // holds no others.
    const BottleKind* held = look.Find(k.holds.kind);
    if (!held) return;
    const float s = k.holds.scale;
    // Uses the full height, neck and cork included. HeldAt gives the point a bottle stands on, so
    // half of this height is added below to reach its centre.
    const Vec3 size{held->bodyDiameter * s, held->Height() * s, held->Depth() * s};
    for (int row = 0; row < k.holds.rows; ++row)
        for (int column = 0; column < k.holds.columns; ++column)
            shards.push_back({.position = k.HeldAt(row, column) + Vec3(0, size.y * 0.5f, 0),
                              .scale = size,
                              .material = glass});
}

} // namespace

std::vector<std::vector<Shard>> BottleShards::Variants(const BottleLook& look, const BottleKind& k,
                                                       const ShatterConfig& shatter, int index) {
    // The shards are the intact glass's colour, see-through; a body of its own colour (a crate's wood) and
    // the whole bottles a crate holds stay solid.
    const auto tint = look.Tints().at(static_cast<std::size_t>(index));
    const auto glass = TemplateParts::Glass(tint, 0.55f);
    const auto solid = TemplateParts::Glossy(tint, look.Specular(), look.Shininess());
    const auto body = k.ownBodyColor ? TemplateParts::Glossy(k.bodyColor, 0.1f, 4) : glass;
    const auto cork = TemplateParts::Glossy(look.CorkColor(), 0, 1);
    // The kind's value is a share of the common thickness, so changing ShatterConfig's alters all
    // panes together. Slats do not use it; they are as thick as the crate's walls.
    const float thickness = shatter.Thickness() * k.breaks.thickness;
    std::vector<std::vector<Shard>> variants;
    // The defaults 4 and 5 give two variants. Everything apart from the cut of the body is the
    // same in each.
    for (const int around : k.breaks.around) {
        std::vector<Shard> shards;
        if (k.breaks.cut == BottleKind::Cut::Slats)
            Slats(shards, k, around, body);
        else
            BreakableParts::AddPanes(shards, around, k.breaks.rows, k.bodyDiameter, k.BodyBottom(),
                                     k.NeckBottom(), thickness, body);
        HeldBottles(shards, look, k, solid);
        if (k.footHeight > 0)
            shards.push_back({.position = {0, k.footHeight * 0.5f, 0},
                              .scale = {k.footDiameter, k.footHeight, k.footDiameter},
                              .material = body});
        // One upright bar stands for the whole handle. Its length of 0.55 of the body matches the
        // distance between the intact arms, at 0.3 and 0.85 of the height.
        if (k.handle)
            shards.push_back({.position = {k.bodyDiameter * 0.7f, k.BodyBottom() + k.bodyHeight * 0.58f, 0},
                              .scale = {k.bodyDiameter * 0.1f, k.bodyHeight * 0.55f, k.bodyDiameter * 0.1f},
                              .material = body});
        // Neck and lip come off as one piece, as wide as the lip in x but only as deep as the neck
        // in z. A lip of 0.4 on a neck of 0.22 gives a shard 0.4 by 0.22.
        if (k.neckHeight > 0)
            shards.push_back(
                {.position = {0, k.NeckBottom() + k.neckHeight * 0.5f, 0},
                 .scale = {k.lipDiameter > 0 ? k.lipDiameter : k.neckDiameter, k.neckHeight, k.neckDiameter},
                 .material = glass});
        if (k.corkHeight > 0)
            shards.push_back({.position = {0, k.NeckTop() + k.corkHeight * 0.5f, 0},
                              .scale = {k.corkDiameter, k.corkHeight, k.corkDiameter},
                              .material = cork});
        // The list is declared inside the loop, so moving it out is fine: the next variant starts
        // with an empty one.
        variants.push_back(std::move(shards));
    }
    return variants;
}
