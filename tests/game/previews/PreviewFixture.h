#pragma once
// The real game scene loaded headless (or offscreen), with its previews as the buy button, the new-tier
// window and the win window find them: through the scene's context, by identifier.

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Context.h"
#include "game/merge/Consts.h"
#include "game/previews/BallPreview.h"
#include "game/previews/BottlePreview.h"
#include "game/scenes/GameScenes.h"
#include "tests/game/merge/BoardProfile.h"
#include "tests/support/TemplateStandIns.h"
#include "tests/support/TestApp.h"

namespace preview_test {

struct ScenePreviews {
    BallPreview* buy = nullptr;
    BallPreview* newTier = nullptr;
    BottlePreview* bottle = nullptr;
};

/// Loads the game scene into `app` and lets it settle; the previews it binds.
inline ScenePreviews LoadGameScene(testing_support::TestApp& app) {
    testing_support::RegisterTemplateStandIns();
    RegisterGameScenes();
    merge_test::GivenTutorialCompleted(); // past the tutorial: nothing covers the scene
    app.LoadScene(GameScenes::Game);
    app.StepSeconds(0.25f);
    const engine::Context& context = engine::SceneManager::GetActiveScene().GetContext();
    return {context.TryResolveId<BallPreview>(Consts::BALL_BUY),
            context.TryResolveId<BallPreview>(Consts::BALL_NEW_TIER), context.TryResolve<BottlePreview>()};
}

} // namespace preview_test
