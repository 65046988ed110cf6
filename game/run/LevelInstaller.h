#pragma once
// The game scene's installer for the run: binds the camera controller, the balls manager, a new balls
// fabric (over the scene's ball catalogue), the reward manager and the reward balls view as single
// instances of the scene's context. (The ground binds through its own GroundInstaller on the track, the
// previews through their PreviewsInstaller.)

#include "engine/core/Ref.h"
#include "engine/di/Installer.h"

class BallsManager;
class CameraController;
class LevelRewardManager;
class RewardBallsView;

class LevelInstaller : public engine::SceneInstaller {
public:
    struct Config {
        engine::Ref<CameraController> cameraController{};
        engine::Ref<BallsManager> ballsSpawner{};
        engine::Ref<LevelRewardManager> rewardManager{};
        engine::Ref<RewardBallsView> rewardBallsView{};
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    void InstallBindings(engine::Context& context) override;

private:
    Config _config;
};
