/*
 * Fills the bonus scene's context from the configured references and builds the one object the
 * scene does not supply, the BallsFabric. The ball catalogue must already be resolvable when this
 * runs.
 */
#include "game/bonus/BonusLevelInstaller.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/di/Context.h"
#include "game/bonus/BonusLevelManager.h"
#include "game/catalogues/BallsContainer.h"
#include "game/previews/BallPreview.h"
#include "game/run/BallsFabric.h"
#include "game/run/Ground.h"
#include "game/run/LevelRewardManager.h"

void BonusLevelInstaller::InstallBindings(engine::Context& context) {
    if (BonusLevelManager* manager = _config.ballsManager.Get())
        context.Bind<BonusLevelManager>(*manager);
    else
        engine::Log::Error("BonusLevelInstaller: no BonusLevelManager is given");
    // A missing catalogue is logged and the remaining bindings still go ahead.
    if (const auto* balls = context.TryResolve<BallsContainer>())
        context.Bind(std::make_shared<BallsFabric>(*balls));
    else
        engine::Log::Error("BonusLevelInstaller: no ball catalogue is bound before it; no BallsFabric");
    // These three are optional: an empty reference is skipped without a log line.
    if (Ground* ground = _config.ground.Get()) context.Bind<Ground>(*ground);
    if (LevelRewardManager* rewards = _config.rewardManager.Get()) context.Bind<LevelRewardManager>(*rewards);
    if (BallPreview* preview = _config.ballPreview.Get()) context.Bind<BallPreview>(*preview);
}
