#pragma once
// A half-line in world space: an origin and a unit direction. Cameras make them from screen points and
// physics casts them.

#include "engine/core/Math.h"

namespace engine {

struct Ray {
    Vec3 origin{0, 0, 0};
    Vec3 direction{0, 0, 1};

    Ray() = default;
    /// The direction is normalised here (a zero direction stays zero).
    Ray(const Vec3& o, const Vec3& d) : origin(o), direction(glm::length(d) > 0 ? glm::normalize(d) : d) {}

    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace engine
