/*
 * Builds a path when the tween begins, then moves a value along it and can turn the object to
 * match. Startup must run before Render, since the path holds no waypoints until then. One eased
 * fraction gives both position and direction.
 */
#include "engine/tween/PathTweener.h"

#include <cmath>

namespace engine::tween {

PathTweener::PathTweener(Getter getter, Setter setter, std::vector<Vec3> waypoints, float seconds,
                         PathType type, int resolution, PathMode mode, RotationSetter rotationSetter)
    : _getter(std::move(getter)), _setter(std::move(setter)), _rotationSetter(std::move(rotationSetter)),
      _waypoints(std::move(waypoints)), _type(type), _resolution(resolution), _mode(mode) {
    SetDuration(seconds);
}

void PathTweener::Startup() {
    std::vector<Vec3> points;
    points.reserve(_waypoints.size() + 1);
    points.push_back(_getter ? _getter() : Vec3(0));
    points.insert(points.end(), _waypoints.begin(), _waypoints.end());
    _path = TweenPath(std::move(points), _type, _resolution);
}

void PathTweener::Render(double loopTime, int, int increments, bool forward) {
    const float f = EasedFraction(loopTime);
    Vec3 p = _path.PointAt(f);
    // A path from x = 0 to x = 10 is shifted by 20 at two increments.
    if (increments > 0) p += static_cast<float>(increments) * (_path.PointAt(1.0f) - _path.PointAt(0.0f));
    if (_setter) _setter(p);
    if (_mode == PathMode::Ignore || !_rotationSetter) return;
    Vec3 dir = _path.DirectionAt(f);
    // Played backwards, the object faces the way it is moving.
    if (!forward) dir = -dir;
    switch (_mode) {
    case PathMode::Full3D:
        // A zero direction has no heading, so the last rotation stays.
        if (glm::length(dir) > 0) _rotationSetter(math::LookRotation(dir));
        break;
    case PathMode::TopDown2D:
        dir.y = 0;
        if (glm::length(dir) > 1e-6f) _rotationSetter(math::LookRotation(dir));
        break;
    case PathMode::Sidescroller2D:
        // The angle is measured from +x: direction (0, 1) gives 90 degrees.
        if (std::abs(dir.x) > 1e-6f || std::abs(dir.y) > 1e-6f)
            _rotationSetter(math::AngleAxis(std::atan2(dir.y, dir.x) * math::Rad2Deg, math::Forward));
        break;
    case PathMode::Ignore:
        break;
    }
}

} // namespace engine::tween
