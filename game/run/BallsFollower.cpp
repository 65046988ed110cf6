/*
 * Every frame Point reduces the live balls to one position, Update holds that against the running
 * limits _minY and _maxZ, and the transform moves a share of the way there. Target gives the same
 * answer for a caller without moving the limits.
 */
#include "game/run/BallsFollower.h"

#include <algorithm>
#include <limits>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/di/Context.h"
#include "game/run/BallEntity.h"
#include "game/run/BallsManager.h"
#include "game/run/CameraController.h"

namespace {
constexpr float kLowest = std::numeric_limits<float>::lowest();
}

void BallsFollower::Inject(engine::Context& context) {
    _cameraController = context.TryResolve<CameraController>();
    _spawner = context.TryResolve<BallsManager>();
}

void BallsFollower::Start() {
    if (_cameraController) _cameraController->SetTarget(GetTransform());
}

// X and y are the mean of the live balls; z is the mean too unless the config picks the front ball
// (greatest z) or the rear one (smallest z). With no live ball the follower's own position comes
// back, which also avoids dividing by zero.
engine::Vec3 BallsFollower::Point(int& live) const {
    live = 0;
    const engine::Vec3 own = GetTransform().Position();
    if (!_spawner) return own;
    const auto balls = _spawner->Balls();
    if (balls.empty()) return own;
    engine::Vec3 sum{0, 0, 0};
    float first = kLowest;
    float last = std::numeric_limits<float>::max();
    for (BallEntity* ball : balls) {
        if (ball->IsDead()) continue;
        const engine::Vec3 p = ball->GetTransform().Position();
        sum += p;
        first = std::max(first, p.z);
        last = std::min(last, p.z);
        ++live;
    }
    if (live == 0) return own;
    engine::Vec3 point = sum / static_cast<float>(live);
    if (_config.type == FollowType::First) point.z = first;
    if (_config.type == FollowType::Last) point.z = last;
    return point;
}

engine::Vec3 BallsFollower::Target() const {
    int live = 0;
    const engine::Vec3 point = Point(live);
    return {point.x, std::min(_minY, point.y), std::max(_maxZ, point.z)};
}

void BallsFollower::Update() {
    int live = 0;
    const engine::Vec3 point = Point(live);
    _minY = std::min(_minY, point.y);
    _maxZ = std::max(_maxZ, point.z);
    const engine::Vec3 target{point.x, _minY, _maxZ};
    // The limit is dropped after this frame's target was built, so a fall back begins on the next
    // frame.
    if (live != _ballsCount) {
        _ballsCount = live;
        _maxZ = kLowest;
    }
    // At speed 5 a frame of 0.02 s covers 0.1 of the way; one of 0.25 s would give 1.25 and
    // overshoot, so it is cut to 1.
    const float t = std::clamp(_config.followSpeed * engine::Time::deltaTime, 0.0f, 1.0f);
    const engine::Vec3 from = GetTransform().Position();
    GetTransform().SetPosition(from + (target - from) * t);
}
