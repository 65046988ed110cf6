/*
 * Validates the swing settings after the inherited duration and scale.
 */
#include "game/merge/PunchTweenSettings.h"

#include <cmath>

void PunchTweenSettings::Check(engine::AssetReader& r, const std::string& key) const {
    ScaleTweenSettings::Check(r, key);
    if (Vibrato < 0) r.Fail(key + ".Vibrato", "must be 0 or more");
    // NaN slips through both range comparisons, hence the separate finiteness test.
    if (!std::isfinite(Elastity) || Elastity < 0 || Elastity > 1)
        r.Fail(key + ".Elastity", "must be a number from 0 to 1");
}
