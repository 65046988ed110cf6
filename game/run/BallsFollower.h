#pragma once
// The invisible point the follow cameras track during a run: it glides after the first, the middle or the
// last of the live balls. It never rises again once it has gone down, and never goes back along the line
// while the same balls are alive; when a ball ends it may fall back once, to the balls still running.

#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/run/FollowType.h"

class BallsManager;
class CameraController;

class BallsFollower : public engine::Component {
public:
    struct Config {
        FollowType type = FollowType::First;
        /// Share of the way to the target covered per second (clamped to the whole way per frame).
        float followSpeed = 5.0f;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    /// Where the follower heads this frame, for the live balls now.
    engine::Vec3 Target() const;

protected:
    void Inject(engine::Context& context) override;
    void Start() override;
    void Update() override;

private:
    engine::Vec3 Point(int& live) const;

    Config _config;
    engine::Ref<CameraController> _cameraController;
    engine::Ref<BallsManager> _spawner;
    float _minY = std::numeric_limits<float>::max();
    float _maxZ = std::numeric_limits<float>::lowest();
    int _ballsCount = 0;
};
