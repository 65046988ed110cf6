/*
 * Validates the inherited duration, then the scale, where zero and negatives pass.
 */
#include "game/merge/ScaleTweenSettings.h"

#include <cmath>

void ScaleTweenSettings::Check(engine::AssetReader& r, const std::string& key) const {
    TweenSettings::Check(r, key);
    if (!std::isfinite(Scale)) r.Fail(key + ".Scale", "must be a finite number");
}
