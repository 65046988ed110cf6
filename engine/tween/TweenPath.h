#pragma once
// The geometry of a path tween: the start point and the waypoints drawn as straight lines, a Catmull-Rom
// curve or cubic Bézier segments, sampled `resolution` times per curved segment and walked by length, so a
// path tween moves at an even speed whatever the spacing of its waypoints.

#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/TweenTypes.h"

namespace engine::tween {

class TweenPath {
public:
    TweenPath() = default;
    /// `points` starts with the start point. A CubicBezier path whose waypoints do not come in threes
    /// falls back to straight lines (with an error line).
    TweenPath(std::vector<Vec3> points, PathType type, int resolution);

    /// The point at fraction f (0..1) of the length.
    Vec3 PointAt(float f) const;
    /// The direction of travel at fraction f (zero for an empty path).
    Vec3 DirectionAt(float f) const;
    float Length() const { return _length; }
    const std::vector<Vec3>& Samples() const { return _samples; }

private:
    std::size_t SegmentAt(float f, float& local) const;

    std::vector<Vec3> _samples;
    std::vector<float> _cumulative; // length from the start to each sample
    float _length = 0.0f;
};

} // namespace engine::tween
