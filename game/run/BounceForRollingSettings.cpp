/*
 * Reads each field by name, then rejects a Duration of zero or less, since the throw needs time to
 * run.
 */
#include "game/run/BounceForRollingSettings.h"

#include "engine/assets/AssetReader.h"

void BounceForRollingSettings::Read(engine::AssetReader& r) {
    r.Field("EaseUp", EaseUp);
    r.Field("EaseDown", EaseDown);
    r.Field("Duration", Duration);
    r.Field("OffsetZ", OffsetZ);
    r.Field("YMultiplier", YMultiplier);
    if (Duration <= 0) r.Fail("Duration", "must be above 0 seconds");
}
