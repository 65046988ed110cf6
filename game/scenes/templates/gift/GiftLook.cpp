/*
 * Loads the gift's colours, proportions and surface values from its asset, then checks that a box,
 * ribbon and bow can be built from them.
 */
#include "game/scenes/templates/gift/GiftLook.h"

#include "game/scenes/AssetChecks.h"

void GiftLook::Read(engine::AssetReader& r) {
    r.Field("_wrapColor", _wrapColor);
    r.Field("_ribbonColor", _ribbonColor);
    r.Field("_size", _size);
    r.Field("_ribbonWidth", _ribbonWidth);
    r.Field("_bowSize", _bowSize);
    r.Field("_specular", _specular);
    r.Field("_shininess", _shininess);
    r.Field("_flatShading", _flatShading);
}

void GiftLook::OnLoaded(engine::AssetReader& r) {
    AssetChecks::Colour(r, "_wrapColor", _wrapColor);
    AssetChecks::Colour(r, "_ribbonColor", _ribbonColor);
    AssetChecks::Positive(r, "_size", _size);
    AssetChecks::Positive(r, "_ribbonWidth", _ribbonWidth);
    // The width is a share of the box's edge, so at 1 the ribbon would cover whole faces and hide
    // the paper.
    if (_ribbonWidth >= 1) r.Fail("_ribbonWidth", "must be narrower than the box");
    AssetChecks::Positive(r, "_bowSize", _bowSize);
    // Negated so that a value that is not a number fails too; the shininess check does the same.
    if (!(_specular >= 0)) r.Fail("_specular", "must be at least 0");
    if (!(_shininess >= 1)) r.Fail("_shininess", "must be at least 1");
}
