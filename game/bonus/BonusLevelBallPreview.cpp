/*
 * Spawns the previewed ball through the manager's OnInited, so the level is read only after the
 * manager has chosen it, whichever of the two components starts first.
 */
#include "game/bonus/BonusLevelBallPreview.h"

#include "engine/core/Log.h"
#include "engine/di/Context.h"
#include "game/bonus/BonusLevelManager.h"

void BonusLevelBallPreview::Inject(engine::Context& context) {
    BallPreview::Inject(context);
    _manager = context.TryResolve<BonusLevelManager>();
}

void BonusLevelBallPreview::Start() {
    if (!_manager) {
        engine::Log::Error("BonusLevelBallPreview: no BonusLevelManager is bound; no ball is shown");
        return;
    }
    _manager->OnInited(*this, [this] {
        if (_manager) Spawn(_manager->BallLevelForSpawn());
    });
}
