#pragma once
// Moves the target through a list of waypoints (their world positions, read once when created), forwards
// or from the last to the first. The start pose recorded when created is what ResetValue returns to.

#include <vector>

#include "Gearbox/Tweens/AbstractTween.h"
#include "engine/core/Math.h"

namespace Gearbox::Tweens {

class PathTween : public AbstractTween {
public:
    struct Config {
        engine::tween::PathType pathType = engine::tween::PathType::Linear;
        engine::tween::PathMode pathMode = engine::tween::PathMode::Ignore;
        std::vector<engine::Ref<engine::Transform>> path{};
        /// Editor aid only (radius of the spheres drawn at the waypoints while selected); no run-time use.
        float pointRadius = 0.05f;
    };
    using AbstractTween::Configure;
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    /// Appends points to both directions, then reverses the backward list (isStart) or the forward one.
    void SetValue(const std::vector<engine::Vec3>& points, bool isStart);
    void ResetValue(bool straight = true) override;
    const std::vector<engine::Vec3>& PathPositions() const { return _pathPos; }
    const std::vector<engine::Vec3>& PathPositionsReverse() const { return _pathPosReverse; }

protected:
    void OnCreate() override;
    engine::tween::Tween Build(bool straight) override;

private:
    Config _config;
    engine::Vec3 _startPosition{0, 0, 0};
    engine::Quat _startRotation{1, 0, 0, 0};
    std::vector<engine::Vec3> _pathPos;
    std::vector<engine::Vec3> _pathPosReverse;
};

} // namespace Gearbox::Tweens
