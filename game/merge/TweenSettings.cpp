/*
 * Rejects negative durations, plus NaN and positive infinity, which `< 0` alone misses.
 */
#include "game/merge/TweenSettings.h"

#include <cmath>

void TweenSettings::Check(engine::AssetReader& r, const std::string& key) const {
    if (!std::isfinite(Duration) || Duration < 0)
        r.Fail(key + ".Duration", "must be a finite number of seconds, 0 or more");
}
