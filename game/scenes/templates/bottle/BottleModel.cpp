/*
 * Assembles an unbroken bottle from boxes, cylinders and spheres under one parent, working from
 * the ground up. Build makes the materials, picks the body by profile, then adds handle, band,
 * held bottles, neck, lip and cork where the kind has them. A crate's small bottles are made by
 * Build calling itself inside scaled child objects, which ends because a held kind may not hold
 * others. Positions are local to the parent, with y = 0 at the bottle's base.
 */
#include "game/scenes/templates/bottle/BottleModel.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/parts/PrimitivePart.h"
#include "game/scenes/templates/TemplateParts.h"
#include "game/scenes/templates/bottle/BottleLook.h"

using engine::PrimitiveType;
using engine::Vec3;

namespace {

using Material = std::shared_ptr<engine::Material>;

// Carries what nearly every part of one bottle shares. It refers to the parent without owning it
// and lives only as long as one Build call.
struct Builder {
    engine::Transform& parent;
    engine::Shading shading;

    void Add(const char* name, PrimitiveType type, const Material& material, Vec3 position,
             Vec3 scale) const {
        engine::PrimitivePart::Add(parent, {.name = name,
                                            .type = type,
                                            .shading = shading,
                                            .material = material,
                                            .position = position,
                                            .scale = scale});
    }
    /// The built-in cylinder is two units tall and one across.
    void Cylinder(const char* name, const Material& material, float diameter, float bottom, float top) const {
        // Hence the half height in the scale: a body from 0 to 0.9 is centred at 0.45 with a y
        // scale of 0.45.
        Add(name, PrimitiveType::Cylinder, material, {0, (bottom + top) * 0.5f, 0},
            {diameter, (top - bottom) * 0.5f, diameter});
    }
};

// Two planks a side with a gap between them, so it reads as slatted wood at a glance.
void Crate(const Builder& b, const BottleKind& k, const Material& wood) {
    const float w = k.bodyDiameter, d = k.Depth(), h = k.bodyHeight, y0 = k.BodyBottom();
    const float t = k.Wall();
    // Two planks cover 0.84 of the height and leave 0.16 open between them: for a crate 0.45 high,
    // planks of 0.189 and a gap of 0.072.
    const float plank = h * 0.42f;
    b.Add("Body", PrimitiveType::Box, wood, {0, y0 + t * 0.5f, 0}, {w, t, d});
    // The lower plank is flush with the body's bottom and the upper one with its top.
    for (const float y : {y0 + plank * 0.5f, y0 + h - plank * 0.5f}) {
        b.Add("Wall", PrimitiveType::Box, wood, {0, y, (d - t) * 0.5f}, {w, plank, t});
        b.Add("Wall", PrimitiveType::Box, wood, {0, y, -(d - t) * 0.5f}, {w, plank, t});
        // Shorter by both wall thicknesses, so the side planks fit between the front and back ones
        // instead of overlapping them at the corners.
        b.Add("Wall", PrimitiveType::Box, wood, {(w - t) * 0.5f, y, 0}, {t, plank, d - 2 * t});
        b.Add("Wall", PrimitiveType::Box, wood, {-(w - t) * 0.5f, y, 0}, {t, plank, d - 2 * t});
    }
    // Corner posts hold the planks together.
    for (const float x : {-1.0f, 1.0f})
        for (const float z : {-1.0f, 1.0f})
            b.Add("Post", PrimitiveType::Box, wood, {x * (w - t) * 0.5f, y0 + h * 0.5f, z * (d - t) * 0.5f},
                  {t * 1.3f, h, t * 1.3f});
}

// Each small bottle gets a slot of its own, placed and scaled, so Build can work in the held
// kind's normal sizes. The crate's level index is passed on, giving the small bottles that level's
// tint and band.
void Held(engine::Transform& parent, const BottleLook& look, const BottleKind& k, int index) {
    const BottleKind* held = look.Find(k.holds.kind);
    if (!held) return;
    for (int row = 0; row < k.holds.rows; ++row)
        for (int column = 0; column < k.holds.columns; ++column) {
            // Numbered row by row: a grid of 2 by 2 gives "Held 0" to "Held 3".
            auto& slot = engine::SceneObject::Create("Held " + std::to_string(row * k.holds.columns + column),
                                                     &parent);
            slot.GetTransform().SetLocalPosition(k.HeldAt(row, column));
            slot.GetTransform().SetLocalScale(Vec3(k.holds.scale));
            BottleModel::Build(slot.GetTransform(), look, *held, index);
        }
}

// A loop on the +x side: two arms out of the body and the grip between them.
void Handle(const Builder& b, const BottleKind& k, const Material& material) {
    // For a body 0.8 wide the arms run from x = 0.28, well inside the body's 0.4 radius, to 0.584,
    // the middle of the grip. Starting inside hides the joint on a curved side.
    const float r = k.bodyDiameter * 0.5f, h = k.bodyHeight, y0 = k.BodyBottom();
    const float reach = k.bodyDiameter * 0.28f, bar = k.bodyDiameter * 0.1f;
    const float low = y0 + h * 0.3f, high = y0 + h * 0.85f;
    b.Add("Handle", PrimitiveType::Box, material, {r + reach * 0.5f - bar, high, 0}, {reach + bar, bar, bar});
    b.Add("Handle", PrimitiveType::Box, material, {r + reach * 0.5f - bar, low, 0}, {reach + bar, bar, bar});
    // Longer than the distance between the arms by one bar, so it covers both their ends.
    b.Add("Handle", PrimitiveType::Box, material, {r + reach - bar * 0.5f, (low + high) * 0.5f, 0},
          {bar, high - low + bar, bar});
}

} // namespace

void BottleModel::Build(engine::Transform& parent, const BottleLook& look, const BottleKind& k, int index) {
    const Builder b{parent, TemplateParts::ShadingOf(look.FlatShading())};
    // A level without a tint throws std::out_of_range here, before any part has been added.
    const auto tint = look.Tints().at(static_cast<std::size_t>(index));
    const Material glass = TemplateParts::Glossy(tint, look.Specular(), look.Shininess());
    // Wood or clay keeps little of the glass's gloss.
    const Material body = k.ownBodyColor ? TemplateParts::Glossy(k.bodyColor, 0.1f, 4) : glass;
    const float y0 = k.BodyBottom(), h = k.bodyHeight;
    if (k.footHeight > 0) b.Cylinder("Foot", body, k.footDiameter, 0, k.footHeight);

    // Both values are starting points that the round profile changes below, so they must be set
    // before the switch.
    float neckStart = k.NeckBottom();
    float bandY = y0 + h * 0.6f;
    switch (k.profile) {
    case BottleKind::Profile::Round:
        b.Add("Body", PrimitiveType::Sphere, body, {0, y0 + h * 0.5f, 0}, {k.bodyDiameter, h, k.Depth()});
        // The neck rises out of the sphere's top without a gap where the curve falls away.
        neckStart -= k.neckDiameter * 0.5f;
        // The middle is where a sphere is widest; a band the width of the body would stand away
        // from it anywhere else.
        bandY = y0 + h * 0.5f;
        break;
    case BottleKind::Profile::Cylinder:
        b.Cylinder("Body", body, k.bodyDiameter, y0, y0 + h);
        // The sphere is centred on the body's top edge and its lower half is hidden in the
        // cylinder. Doubling the height therefore leaves exactly shoulderHeight showing.
        if (k.shoulderHeight > 0)
            b.Add("Shoulder", PrimitiveType::Sphere, body, {0, y0 + h, 0},
                  {k.bodyDiameter, k.shoulderHeight * 2, k.bodyDiameter});
        break;
    case BottleKind::Profile::Box:
        if (k.holds.kind.empty())
            b.Add("Body", PrimitiveType::Box, body, {0, y0 + h * 0.5f, 0}, {k.bodyDiameter, h, k.Depth()});
        else
            Crate(b, k, body);
        break;
    }
    if (k.handle) Handle(b, k, body);
    if (const auto band = look.BandOf(index)) {
        // Metal, so it catches the light the glass lets through.
        const Material metal = TemplateParts::Glossy(*band, 1.0f, 60);
        // The band is 4% wider than the body so that it stands out from the surface. On a box it
        // sits just below the top edge: for a height of 0.45 it spans 0.369 to 0.423, within a
        // crate's upper plank.
        const float bandHeight = h * 0.12f;
        if (k.profile == BottleKind::Profile::Box)
            b.Add("Band", PrimitiveType::Box, metal, {0, y0 + h - bandHeight, 0},
                  {k.bodyDiameter * 1.04f, bandHeight, k.Depth() * 1.04f});
        else
            b.Cylinder("Band", metal, k.bodyDiameter * 1.04f, bandY - bandHeight * 0.5f,
                       bandY + bandHeight * 0.5f);
    }
    // Must stay ahead of the return below, since a crate usually has no neck and would otherwise
    // be left empty.
    if (!k.holds.kind.empty()) Held(parent, look, k, index);
    // Lip and cork sit on the neck, so without one there is nothing more to build.
    if (k.neckHeight <= 0) return;
    b.Cylinder("Neck", glass, k.neckDiameter, neckStart, k.NeckTop());
    if (k.lipDiameter > 0)
        b.Cylinder("Lip", glass, k.lipDiameter, k.NeckTop() - k.neckHeight * 0.18f, k.NeckTop());
    if (k.corkHeight > 0) {
        // Added directly instead of through the Builder because it takes a plain colour, not one
        // of the bottle's materials.
        engine::PrimitivePart::Add(parent, {.name = "Cork",
                                            .type = PrimitiveType::Cylinder,
                                            .shading = b.shading,
                                            .color = look.CorkColor(),
                                            .position = {0, k.NeckTop() + k.corkHeight * 0.5f, 0},
                                            .scale = {k.corkDiameter, k.corkHeight * 0.5f, k.corkDiameter}});
    }
}
