#pragma once
// The checks the look assets share: colours inside 0-1 and sizes above zero, failing with the key's path.

#include <string>

#include "engine/assets/AssetReader.h"
#include "engine/core/Math.h"

namespace LookChecks {

inline void Colour(engine::AssetReader& r, const std::string& key, const engine::Color& c) {
    for (float v : {c.r, c.g, c.b, c.a})
        if (!(v >= 0 && v <= 1)) r.Fail(key, "colour channels must lie in 0-1");
}

inline void Positive(engine::AssetReader& r, const std::string& key, float v) {
    if (!(v > 0)) r.Fail(key, "must be greater than 0, is " + std::to_string(v));
}

} // namespace LookChecks
