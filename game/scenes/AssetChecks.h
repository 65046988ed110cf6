#pragma once
// The value checks the game's scene and look assets share: colours inside 0-1, numbers above or at least a
// bound, each failing with the key's path and the number as the designer typed it.

#include <sstream>
#include <string>

#include "engine/assets/AssetReader.h"
#include "engine/core/Math.h"

namespace AssetChecks {

/// Numbers as a designer typed them ("0.3", not "0.300000").
template <class T>
std::string Text(T value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

inline void Colour(engine::AssetReader& r, const std::string& key, const engine::Color& c) {
    for (float v : {c.r, c.g, c.b, c.a})
        if (!(v >= 0 && v <= 1)) r.Fail(key, "colour channels must lie in 0-1");
}

/// Fails unless `value` is above `min` (a NaN is never above anything).
template <class T>
void Above(engine::AssetReader& r, const std::string& key, T value, T min) {
    if (!(value > min)) r.Fail(key, "must be above " + Text(min) + ", found " + Text(value));
}

/// Fails unless `value` is `min` or more.
template <class T>
void AtLeast(engine::AssetReader& r, const std::string& key, T value, T min) {
    if (!(value >= min)) r.Fail(key, "must be at least " + Text(min) + ", found " + Text(value));
}

inline void Positive(engine::AssetReader& r, const std::string& key, float value) {
    Above(r, key, value, 0.0f);
}

} // namespace AssetChecks
