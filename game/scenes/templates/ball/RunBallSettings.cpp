/*
 * Reads the run balls' tuning from its asset and checks it on the way. The top-level Read hands
 * each group to that group's own Read, which takes its fields first and then reports values out of
 * range to the reader. Values without a check here are taken as they come.
 */
#include "game/scenes/templates/ball/RunBallSettings.h"

#include "engine/assets/AssetReader.h"
#include "game/scenes/AssetChecks.h"

using AssetChecks::AtLeast;
using AssetChecks::Positive;

void RunBallSettings::Bounce::Read(engine::AssetReader& r) {
    r.Field("_duration", duration);
    r.Field("_offsetZ", offsetZ);
    r.Field("_bounceCount", bounceCount);
    r.Field("_easeZ", easeZ);
    r.Field("_easeUp", easeUp);
    r.Field("_easeDown", easeDown);
    r.Field("_yDuration", yDuration);
    r.Field("_endYPosition", endYPosition);
    r.Field("_rolling", rolling);
    // The Z offset has no bound, as its default is negative. A bounce count of 0 is accepted.
    Positive(r, "_duration", duration);
    AtLeast(r, "_bounceCount", bounceCount, 0);
    Positive(r, "_yDuration", yDuration);
}

void RunBallSettings::Pieces::Read(engine::AssetReader& r) {
    r.Field("_count", count);
    r.Field("_size", size);
    r.Field("_mass", mass);
    r.Field("_destructForce", destructForce);
    // Zero is allowed and means a ball without pieces; BuildPieces then skips its loop.
    AtLeast(r, "_count", count, 0);
    Positive(r, "_size", size);
    Positive(r, "_mass", mass);
    // x is the weakest and y the strongest impulse. Checking y against x keeps the range from
    // being reversed, and equal values give a fixed strength.
    AtLeast(r, "_destructForce", destructForce.x, 0.0f);
    AtLeast(r, "_destructForce", destructForce.y, destructForce.x);
}

void RunBallSettings::Shadow::Read(engine::AssetReader& r) {
    r.Field("_color", color);
    r.Field("_size", size);
    AssetChecks::Colour(r, "_color", color);
    Positive(r, "_size", size);
}

void RunBallSettings::Guard::Read(engine::AssetReader& r) {
    r.Field("_stallTime", stallTime);
    r.Field("_minProgress", minProgress);
    r.Field("_minHeight", minHeight);
    r.Field("_maxLifetime", maxLifetime);
    Positive(r, "_stallTime", stallTime);
    // Zero progress is allowed, but both times must be above zero. The minimum height is left
    // unchecked because it may lie below zero, as its default of -5 does.
    AtLeast(r, "_minProgress", minProgress, 0.0f);
    Positive(r, "_maxLifetime", maxLifetime);
}

void RunBallSettings::Read(engine::AssetReader& r) {
    r.Field("_bounce", _bounce);
    r.Field("_pieces", _pieces);
    r.Field("_shadow", _shadow);
    r.Field("_guard", _guard);
    r.Field("_groundOffsetCheck", _groundOffsetCheck);
    r.Field("_explosionForce", _explosionForce);
    r.Field("_humVolume", _humVolume);
    // A volume of 0 passes and mutes the hum. The ground offset is not checked, since its default
    // is negative.
    AtLeast(r, "_explosionForce", _explosionForce, 0.0f);
    AtLeast(r, "_humVolume", _humVolume, 0.0f);
}
