// The game scene's track drawn offscreen in the middle of a break: the nearest bottles of two lanes just
// hit, their shards in the air and their coins floating up, a bottle that survived its hit showing its
// health bar, the other bottles standing on their lanes in
// front of the finish and the chests.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Gearbox/HealthSystem/HealthComponent.h"
#include "engine/core/FindObjects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/run/DestructibleObject.h"
#include "game/run/DestructibleObjectsGenerator.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/game/GameSceneConfig.h"
#include "game/scenes/game/GameSceneLines.h"
#include "tests/support/SceneScreenshot.h"
#include "tests/support/TemplateStandIns.h"

using namespace engine;

TEST(GameTrackScreenshot, BottlesShatterOnTheirLanesWhileTheOthersStand) {
    testing_support::OffscreenSceneApp offscreen;
    auto& app = offscreen.app;
    std::string error;
    if (!offscreen.Open(error)) GTEST_SKIP() << "no offscreen GLES context: " << error;
    testing_support::RegisterTemplateStandIns();
    RegisterGameScenes();

    app.LoadScene(GameScenes::Game);
    app.StepSeconds(0.5f);
    auto* root = FindObjectByName(GameSceneLines::kRootName);
    ASSERT_NE(root, nullptr);
    const auto& lines = root->GetComponent<DestructibleObjectsGenerator>()->GetConfig().lines;
    std::vector<DestructibleObject*> broken, standing;
    for (std::size_t l = 0; l < lines.size(); ++l)
        for (std::size_t i = 0; i < lines[l]->GetObject().ChildCount(); ++i) {
            auto* object = lines[l]->GetObject().Child(i).GetComponent<DestructibleObject>();
            if (!object) continue;
            // The second bottle of the two middle lanes breaks (the first stands behind the board), as a
            // ball at game speed would break it.
            if (i == 1 && (l == 1 || l == 2))
                broken.push_back(object);
            else
                standing.push_back(object);
        }
    ASSERT_EQ(broken.size(), 2u);
    for (DestructibleObject* object : broken) {
        float returned = 0;
        ASSERT_TRUE(object->TryDestruct(object->GetTransform().Position() + Vec3(0, 0.5f, -0.35f), 1, 18,
                                        1e6f, returned));
    }
    // A bottle of the first lane takes a hit it survives: its health bar shows over it.
    DestructibleObject* hit = nullptr;
    for (std::size_t i = 0; i < lines[0]->GetObject().ChildCount() && !hit; ++i)
        if (auto* o = lines[0]->GetObject().Child(i).GetComponent<DestructibleObject>(); o && i == 1) hit = o;
    ASSERT_NE(hit, nullptr);
    float back = 0;
    ASSERT_FALSE(
        hit->TryDestruct(hit->GetTransform().Position(), 1, 10, hit->Health()->MaxHealth() * 0.4f, back));
    app.StepSeconds(0.15f);
    const Image shot = testing_support::ReadFrame("track_break.png");
    ASSERT_FALSE(shot.Empty());

    // A standing bottle shows its glass where it projects, not the lane under it.
    Camera& camera = *Camera::Main();
    const auto& config = AssetDatabase::Get<GameSceneConfig>(GameSceneConfig::kAssetName);
    const Color lane = config.GetTrack().laneColor;
    int glass = 0;
    for (DestructibleObject* object : standing) {
        const Vec3 screen = camera.WorldToScreenPoint(object->GetTransform().Position() + Vec3(0, 0.45f, 0));
        const Color c = shot.At(testing_support::ImageX(screen), testing_support::ImageY(shot, screen));
        glass += std::abs(c.r - lane.r) + std::abs(c.g - lane.g) + std::abs(c.b - lane.b) > 0.15f;
    }
    EXPECT_GE(glass, static_cast<int>(standing.size()) * 3 / 4) << "most standing bottles are seen";
    // Where a broken bottle stood, the lane shows again between its flying shards.
    for (DestructibleObject* object : broken)
        EXPECT_FALSE(object->GetTransform().Find("Model")->GetObject().ActiveSelf());
}
