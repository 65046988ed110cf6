/*
 * Follows waypoints held in two lists, one for each direction, which OnCreate fills and Build
 * chooses between.
 */
#include "Gearbox/Tweens/PathTween.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Gearbox::Tweens {

void PathTween::OnCreate() {
    // Recorded before the reset below, which applies this pose; the base OnCreate is not called,
    // as its reset is done here.
    _startPosition = Target().Position();
    _startRotation = Target().Rotation();
    for (auto& t : _config.path) {
        // Empty waypoints are left out of both lists.
        if (!t) continue;
        _pathPos.push_back(t->Position());
        _pathPosReverse.push_back(t->Position());
    }
    std::reverse(_pathPosReverse.begin(), _pathPosReverse.end());
    if (AbstractTween::GetConfig().overrideValueOnCreate) ResetValue(true);
}

void PathTween::SetValue(const std::vector<engine::Vec3>& points, bool isStart) {
    _pathPos.insert(_pathPos.end(), points.begin(), points.end());
    _pathPosReverse.insert(_pathPosReverse.end(), points.begin(), points.end());
    // From empty lists, points A, B, C with isStart give A, B, C forwards and C, B, A backwards;
    // without it the two swap.
    auto& list = isStart ? _pathPosReverse : _pathPos;
    std::reverse(list.begin(), list.end());
}

void PathTween::ResetValue(bool) {
    Target().SetPositionAndRotation(_startPosition, _startRotation);
}

engine::tween::Tween PathTween::Build(bool straight) {
    return engine::tween::Path(Target(), straight ? _pathPos : _pathPosReverse, Duration(), _config.pathType,
                               _config.pathMode, 10);
}

} // namespace Gearbox::Tweens
