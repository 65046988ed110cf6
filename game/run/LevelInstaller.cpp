/*
 * Binds four configured scene components, then builds the balls fabric and binds it through a
 * shared pointer, as no scene object holds it.
 */
#include "game/run/LevelInstaller.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/di/Context.h"
#include "game/catalogues/BallsContainer.h"
#include "game/run/BallsFabric.h"
#include "game/run/BallsManager.h"
#include "game/run/BindIfSet.h"
#include "game/run/CameraController.h"
#include "game/run/LevelRewardManager.h"
#include "game/run/RewardBallsView.h"

void LevelInstaller::InstallBindings(engine::Context& context) {
    BindIfSet(context, _config.cameraController, "LevelInstaller: cameraController");
    BindIfSet(context, _config.ballsSpawner, "LevelInstaller: ballsSpawner");
    BindIfSet(context, _config.rewardManager, "LevelInstaller: rewardManager");
    BindIfSet(context, _config.rewardBallsView, "LevelInstaller: rewardBallsView");
    // The catalogue is resolved at once, so it must be bound before this installer runs. Without
    // it the error is logged and the other bindings stand.
    if (const auto* balls = context.TryResolve<BallsContainer>())
        context.Bind(std::make_shared<BallsFabric>(*balls));
    else
        engine::Log::Error("LevelInstaller: the scene binds no ball catalogue, so no balls fabric");
}
