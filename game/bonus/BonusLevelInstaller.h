#pragma once
// Binds the bonus scene's shared pieces into its context: the scene's BonusLevelManager, a BallsFabric over
// the bound ball catalogue, the ground, the level reward manager that totals the coins of broken bottles
// for the win window, and the ball preview the launch counter shows.

#include "engine/core/Ref.h"
#include "engine/di/Installer.h"

class BallPreview;
class BonusLevelManager;
class Ground;
class LevelRewardManager;

class BonusLevelInstaller : public engine::SceneInstaller {
public:
    struct Config {
        engine::Ref<BonusLevelManager> ballsManager{};
        engine::Ref<Ground> ground{};
        engine::Ref<LevelRewardManager> rewardManager{};
        engine::Ref<BallPreview> ballPreview{};
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    void InstallBindings(engine::Context& context) override;

private:
    Config _config;
};
