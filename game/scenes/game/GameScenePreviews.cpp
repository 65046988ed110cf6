/*
 * Places three preview stages under one parent and hands them to the installer on that parent, the
 * two balls keyed by identifier.
 */
#include "game/scenes/game/GameScenePreviews.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/merge/Consts.h"
#include "game/previews/PreviewsInstaller.h"
#include "game/scenes/templates/preview/PreviewTemplates.h"

void GameScenePreviews::Build(engine::Scene& scene) {
    engine::SceneObject& previews = scene.CreateObject("Previews");
    engine::Transform& parent = previews.GetTransform();
    // Each preview takes its own stage slot, 0 to 2 here. GameSceneRun puts the reward balls at
    // slot 3, so a further preview needs another number.
    BallPreview& buy = PreviewTemplates::PlaceBallPreview(parent, 0);
    buy.GetObject().SetName("Ball Buy Preview");
    BallPreview& newTier = PreviewTemplates::PlaceBallPreview(parent, 1);
    newTier.GetObject().SetName("Ball New Tier Preview");
    BottlePreview& bottle = PreviewTemplates::PlaceBottlePreview(parent, 2);
    previews.AddComponent<PreviewsInstaller>().Configure(
        {.ballPreviews = {{Consts::BALL_BUY, buy}, {Consts::BALL_NEW_TIER, newTier}},
         .bottlePreview = bottle});
}
