/*
 * Turns waypoints into a chain of straight pieces once, in the constructor, then answers position
 * and direction queries on it by length. The constructor fills _samples first, then _cumulative
 * and _length from them. PointAt and DirectionAt both use SegmentAt, which converts a fraction of
 * the length to a piece and a place within it.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine::tween {

namespace {

// Passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the curve between them.
Vec3 CatmullRom(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

Vec3 Bezier(const Vec3& a, const Vec3& c1, const Vec3& c2, const Vec3& b, float t) {
    const float u = 1.0f - t;
    return u * u * u * a + 3.0f * u * u * t * c1 + 3.0f * u * t * t * c2 + t * t * t * b;
}

} // namespace

TweenPath::TweenPath(std::vector<Vec3> points, PathType type, int resolution) {
    resolution = std::max(1, resolution);
    // A valid path has the start point plus three points per segment: 4 or 7 points pass, 6 fall
    // back to lines.
    if (type == PathType::CubicBezier && (points.size() < 4 || (points.size() - 1) % 3 != 0)) {
        Log::Error("Tween path: a CubicBezier path needs its waypoints in threes (control, control, end); " +
                   std::to_string(points.size() - 1) + " given, drawn as straight lines instead");
        type = PathType::Linear;
    }
    // With at least one point, _samples cannot end up empty and _cumulative.back() below is valid.
    if (points.empty()) points.push_back(Vec3(0));

    switch (type) {
    case PathType::Linear:
        _samples = points;
        break;
    case PathType::CatmullRom: {
        const std::size_t n = points.size();
        _samples.push_back(points[0]);
        for (std::size_t i = 0; i + 1 < n; ++i) {
            // Mirrored end points keep the curve's ends straight-in and straight-out.
            const Vec3 p0 = i == 0 ? 2.0f * points[0] - points[1] : points[i - 1];
            // With just two points at x = 0 and x = 10, p0 is -10 and p3 is 20, which gives a
            // straight line.
            const Vec3 p3 = i + 2 < n ? points[i + 2] : 2.0f * points[n - 1] - points[n - 2];
            // s starts at 1 because the segment's first point is already stored; n points give 1 +
            // (n - 1) * resolution samples.
            for (int s = 1; s <= resolution; ++s)
                _samples.push_back(CatmullRom(p0, points[i], points[i + 1], p3,
                                              static_cast<float>(s) / static_cast<float>(resolution)));
        }
        break;
    }
    case PathType::CubicBezier: {
        _samples.push_back(points[0]);
        for (std::size_t i = 0; i + 3 < points.size(); i += 3)
            for (int s = 1; s <= resolution; ++s)
                _samples.push_back(Bezier(points[i], points[i + 1], points[i + 2], points[i + 3],
                                          static_cast<float>(s) / static_cast<float>(resolution)));
        break;
    }
    }

    _cumulative.resize(_samples.size(), 0.0f);
    for (std::size_t i = 1; i < _samples.size(); ++i)
        _cumulative[i] = _cumulative[i - 1] + glm::length(_samples[i] - _samples[i - 1]);
    _length = _cumulative.back();
}

std::size_t TweenPath::SegmentAt(float f, float& local) const {
    local = 0.0f;
    if (_samples.size() < 2 || _length <= 0.0f) return 0;
    const float d = std::clamp(f, 0.0f, 1.0f) * _length;
    // The piece starts at the last sample not beyond d. With lengths 0, 2, 5 and f = 0.8, d is 4,
    // i is 1 and local is 2/3.
    auto it = std::upper_bound(_cumulative.begin(), _cumulative.end(), d);
    std::size_t i = it == _cumulative.begin() ? 0 : static_cast<std::size_t>(it - _cumulative.begin()) - 1;
    // At f = 1 the search lands on the last sample, which starts no piece, so the final piece is
    // used.
    if (i >= _samples.size() - 1) i = _samples.size() - 2;
    const float len = _cumulative[i + 1] - _cumulative[i];
    local = len > 0.0f ? (d - _cumulative[i]) / len : 0.0f;
    return i;
}

Vec3 TweenPath::PointAt(float f) const {
    if (_samples.empty()) return Vec3(0);
    if (_samples.size() < 2 || _length <= 0.0f) return _samples.back();
    float local;
    const std::size_t i = SegmentAt(f, local);
    return _samples[i] + (_samples[i + 1] - _samples[i]) * std::clamp(local, 0.0f, 1.0f);
}

Vec3 TweenPath::DirectionAt(float f) const {
    if (_samples.size() < 2 || _length <= 0.0f) return Vec3(0);
    float local;
    std::size_t i = SegmentAt(f, local);
    // Skip zero-length pieces (repeated waypoints).
    while (i + 1 < _samples.size() && glm::length(_samples[i + 1] - _samples[i]) <= 0.0f)
        ++i;
    if (i + 1 >= _samples.size()) return Vec3(0);
    // The loop stopped on a piece of positive length, so normalize does not divide by zero.
    return glm::normalize(_samples[i + 1] - _samples[i]);
}

} // namespace engine::tween
