// A bottle that breaks on the real game scene's track spills a coloured liquid splash where it stood: the
// liquid of its own level, every time.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "LiquidSplashEffect/LiquidConfig.h"
#include "LiquidSplashEffect/LiquidRandomizer.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/FindObjects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/catalogues/DestructibleObjectsConfig.h"
#include "game/run/DestructibleObject.h"
#include "game/run/DestructibleObjectsGenerator.h"
#include "game/run/DestructionLiquidSplash.h"
#include "game/save/GameSaver.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/game/GameSceneLines.h"
#include "game/scenes/templates/effects/LiquidSplashLook.h"
#include "tests/game/merge/BoardProfile.h"
#include "tests/game/scenes/GameScenesTest.h"
#include "tests/support/SceneScreenshot.h"
#include "tests/support/TemplateStandIns.h"

using engine::Vec3;

namespace {

bool LinesStand() {
    auto* root = engine::FindObjectByName(GameSceneLines::kRootName);
    return root && root->GetComponent<DestructibleObjectsGenerator>()->SpawningLines() == 0;
}

/// The bottles and flasks of the track (gifts hold no liquid), nearest the board first.
std::vector<DestructibleObject*> Bottles() {
    std::vector<DestructibleObject*> out;
    for (auto* o : engine::FindObjectsOfType<DestructibleObject>())
        if (o->GetComponent<DestructionLiquidSplash>() && !o->IsDestructed()) out.push_back(o);
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) {
        return a->GetTransform().Position().z < b->GetTransform().Position().z;
    });
    return out;
}

/// Breaks `bottle` with one hit of its whole health, as a ball's would.
void Break(DestructibleObject& bottle) {
    const auto& catalogue =
        engine::AssetDatabase::Get<DestructibleObjectsConfig>("DestructibleObjectsConfig");
    float back = 0;
    ASSERT_TRUE(bottle.TryDestruct(bottle.GetTransform().Position(), 1, 10,
                                   catalogue.GetHealth(bottle.Level()) * 2, back));
}

std::vector<LiquidSplashEffect::LiquidRandomizer*> Splashes() {
    return engine::FindObjectsOfType<LiquidSplashEffect::LiquidRandomizer>();
}

engine::Color LiquidOf(const LiquidSplashEffect::LiquidRandomizer& splash) {
    return splash.GetConfig().liquidRenderers.front().renderer->SharedMaterials()[0]->GetColor();
}

using GameLiquidSplashTest = GameScenesTest;

} // namespace

TEST_F(GameLiquidSplashTest, ABrokenBottleSpillsItsLiquidWhereItStood) {
    App().LoadScene(GameScenes::Game);
    App().Step();
    ASSERT_TRUE(App().StepUntil(LinesStand, 2.0f));
    auto bottles = Bottles();
    ASSERT_GE(bottles.size(), 2u);
    EXPECT_TRUE(Splashes().empty()) << "nothing spilt before a break";

    const Vec3 first = bottles[0]->GetTransform().Position();
    Break(*bottles[0]);
    auto splashes = Splashes();
    ASSERT_EQ(splashes.size(), 1u);
    EXPECT_LT(glm::distance(splashes[0]->GetTransform().Position(), first), 1e-4f);
    const auto& colours =
        engine::AssetDatabase::Get<LiquidSplashEffect::LiquidConfig>("LiquidConfig").AvailableColors();
    EXPECT_NE(std::find(colours.begin(), colours.end(), LiquidOf(*splashes[0])), colours.end());

    // A hit that does not break spills nothing.
    float back = 0;
    bottles[1]->TryDestruct(bottles[1]->GetTransform().Position(), 1, 10, 0.001f, back);
    EXPECT_EQ(Splashes().size(), 1u);
    Break(*bottles[1]);
    EXPECT_EQ(Splashes().size(), 2u);

    App().StepSeconds(engine::AssetDatabase::Get<LiquidSplashLook>(LiquidSplashLook::kAssetName).LifeTime() +
                      0.1f);
    EXPECT_TRUE(Splashes().empty()) << "the puddles sink away and go back to the pool";
    EXPECT_EQ(engine::FindObjectsOfType<LiquidSplashEffect::LiquidRandomizer>(true).size(), 2u);
}

// The track a moment after the first bottles of three lanes broke: each puddle shows its liquid.
TEST(GameLiquidSplashScreenshot, ThePuddlesOfBrokenBottlesShowTheirLiquid) {
    testing_support::OffscreenSceneApp offscreen;
    auto& app = offscreen.app;
    std::string error;
    if (!offscreen.Open(error)) GTEST_SKIP() << "no offscreen GLES context: " << error;
    testing_support::RegisterTemplateStandIns();
    RegisterGameScenes();
    merge_test::GivenTutorialCompleted(); // past the tutorial: nothing covers the scene
    app.LoadScene(GameScenes::Game);
    app.Step();
    ASSERT_TRUE(app.StepUntil(LinesStand, 2.0f));
    // The nearest bottles of a lane stand behind the board in the merge camera's view: take, per lane, the
    // nearest one that shows above the board.
    engine::Camera& camera = *engine::Camera::Main();
    std::vector<DestructibleObject*> broken;
    for (auto* bottle : Bottles()) {
        const Vec3 at = bottle->GetTransform().Position();
        if (camera.WorldToScreenPoint(at).y < static_cast<float>(camera.PixelHeight()) * 0.45f) continue;
        if (std::none_of(broken.begin(), broken.end(),
                         [&at](auto* b) { return std::abs(b->GetTransform().Position().x - at.x) < 0.1f; }))
            broken.push_back(bottle);
    }
    ASSERT_GE(broken.size(), 3u);
    for (auto* bottle : broken)
        Break(*bottle);
    app.StepSeconds(0.3f);
    const engine::Image shot = testing_support::ReadFrame("game_liquid_splash.png");
    ASSERT_FALSE(shot.Empty());
    // The shards lie over the middle of each puddle: its rim on the camera's side shows the liquid.
    const float rim =
        engine::AssetDatabase::Get<LiquidSplashLook>(LiquidSplashLook::kAssetName).PuddleDiameter() * 0.4f;
    for (auto* splash : Splashes()) {
        const Vec3 front =
            camera.WorldToScreenPoint(splash->GetTransform().Position() + Vec3(0, 0.02f, -rim));
        const engine::Vec3 liquid = testing_support::Hue(LiquidOf(*splash));
        int matching = 0;
        for (int dy = -6; dy <= 6; ++dy)
            for (int dx = -6; dx <= 6; ++dx) {
                const engine::Color seen =
                    shot.At(testing_support::ImageX(front) + dx, testing_support::ImageY(shot, front) + dy);
                if (glm::dot(testing_support::Hue(seen), liquid) > 0.98f) ++matching;
            }
        EXPECT_GE(matching, 10) << "the puddle at x " << splash->GetTransform().Position().x
                                << " shows its liquid";
    }
}

// Bottles of one level hold one liquid: broken one after another, all of a level's bottles spill the same
// colour of the palette (a colour drawn at random would differ among six).
TEST_F(GameLiquidSplashTest, EveryBottleOfALevelSpillsTheSameLiquid) {
    App().LoadScene(GameScenes::Game);
    App().Step();
    ASSERT_TRUE(App().StepUntil(LinesStand, 2.0f));
    std::map<int, std::vector<engine::Color>> spilt;
    for (auto* bottle : Bottles()) {
        const int level = bottle->Level();
        Break(*bottle);
        App().Step();
        auto splashes = Splashes();
        ASSERT_FALSE(splashes.empty());
        const auto newest = std::min_element(splashes.begin(), splashes.end(), [&](auto* a, auto* b) {
            return glm::distance(a->GetTransform().Position(), bottle->GetTransform().Position()) <
                   glm::distance(b->GetTransform().Position(), bottle->GetTransform().Position());
        });
        spilt[level].push_back(LiquidOf(**newest));
    }
    ASSERT_FALSE(spilt.empty());
    for (const auto& [level, colours] : spilt) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        EXPECT_GE(colours.size(), 4u);
        for (const auto& c : colours)
            EXPECT_EQ(c, colours.front());
    }
}
