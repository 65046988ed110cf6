#pragma once
// A tween along a path that starts wherever the object is when the tween begins and runs through the
// waypoints; optionally turns the object along the direction of travel (see PathMode). Incremental loops
// carry on from the path's end by the path's whole displacement.

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenPath.h"

namespace engine::tween {

class PathTweener final : public TweenCore {
public:
    using Getter = std::function<Vec3()>;
    using Setter = std::function<void(const Vec3&)>;
    using RotationSetter = std::function<void(const Quat&)>;

    PathTweener(Getter getter, Setter setter, std::vector<Vec3> waypoints, float seconds, PathType type,
                int resolution, PathMode mode, RotationSetter rotationSetter);

    const TweenPath& Path() const { return _path; }

protected:
    void Startup() override;
    void Render(double loopTime, int loopIndex, int increments, bool forward) override;

private:
    Getter _getter;
    Setter _setter;
    RotationSetter _rotationSetter;
    std::vector<Vec3> _waypoints;
    PathType _type;
    int _resolution;
    PathMode _mode;
    TweenPath _path;
};

} // namespace engine::tween
