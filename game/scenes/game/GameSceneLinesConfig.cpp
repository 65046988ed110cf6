/*
 * Fills the lane and chest settings from an asset reader and then range-checks them, so that each
 * check sees the value the block ends up with.
 */
#include "game/scenes/game/GameSceneLinesConfig.h"

#include "game/scenes/AssetChecks.h"

void GameSceneLinesConfig::Read(engine::AssetReader& r) {
    r.Field("_startZ", startZ);
    r.Field("_step", step);
    r.Field("_finishOffset", finishOffset);
    r.Field("_fixingCount", fixingCount);
    r.Field("_chestOffsetZ", chestOffsetZ);
    r.Field("_chestWidth", chestWidth);
    r.Field("_chestHeight", chestHeight);
    r.Field("_chestDepth", chestDepth);
    r.Field("_lidHeight", lidHeight);
    r.Field("_chestColor", chestColor);
    r.Field("_lidColor", lidColor);
    r.Field("_bandColor", bandColor);
    r.Field("_lockColor", lockColor);
    // A start Z may have either sign and goes unchecked. The step and the finish offset must be
    // above zero, while the fixing rounds and the chest distance may be exactly zero.
    AssetChecks::Positive(r, "_step", step);
    AssetChecks::Positive(r, "_finishOffset", finishOffset);
    AssetChecks::AtLeast(r, "_fixingCount", fixingCount, 0);
    AssetChecks::AtLeast(r, "_chestOffsetZ", chestOffsetZ, 0.0f);
    AssetChecks::Positive(r, "_chestWidth", chestWidth);
    // The width is a share of the lane, not a length: 0.7 leaves 0.3 of the lane free.
    if (chestWidth > 1.0f) r.Fail("_chestWidth", "must be at most 1 (as wide as the lane)");
    AssetChecks::Positive(r, "_chestHeight", chestHeight);
    AssetChecks::Positive(r, "_chestDepth", chestDepth);
    AssetChecks::Positive(r, "_lidHeight", lidHeight);
    AssetChecks::Colour(r, "_chestColor", chestColor);
    AssetChecks::Colour(r, "_lidColor", lidColor);
    AssetChecks::Colour(r, "_bandColor", bandColor);
    AssetChecks::Colour(r, "_lockColor", lockColor);
}
