// The menu drawn offscreen for a player at level 10: the sky, the big current bottle in the chosen tint
// with the other bottles in theirs around it, and the Play button.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/FindObjects.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/MenuWindow.h"
#include "game/menu/UIMenuBottle.h"
#include "game/save/GameSaver.h"
#include "game/scenes/BottleLook.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/MenuSceneConfig.h"
#include "tests/support/SceneScreenshot.h"
#include "tests/support/TemplateStandIns.h"

using engine::Color;
using engine::Vec2;

// Checks the drawn menu by sampling pixels: one on each bottle's body, one on the Play button and
// one in the sky. Sample points come from the live layout and expected colours from the assets, so
// moving or recolouring things there needs no change here.
TEST(MenuScreenshot, TheRowShowsTheCurrentBottleBigInItsTintBetweenTheOthersAndPlayBelow) {
    testing_support::OffscreenSceneApp offscreen;
    auto& app = offscreen.app;
    std::string error;
    if (!offscreen.Open(error)) GTEST_SKIP() << "no offscreen GLES context: " << error;
    // Drops assets cached by earlier tests before the templates and scenes are registered, so the
    // order matters.
    engine::AssetDatabase::Clear();
    testing_support::RegisterTemplateStandIns();
    RegisterGameScenes();
    // Index 9 makes level 10 the current one, with one bonus level already behind.
    GameSaver::Save().LevelProgress.Index = 9;
    GameSaver::Save().LevelProgress.BonusIndex = 1;
    GameSaver::SaveChanged();
    app.LoadScene(GameScenes::Menu);
    app.Step(3);
    const engine::Image shot = testing_support::ReadFrame("menu.png");
    ASSERT_FALSE(shot.Empty());

    const auto& config = engine::AssetDatabase::Get<MenuSceneConfig>(MenuSceneConfig::kAssetName);
    const auto& tints = engine::AssetDatabase::Get<BottleLook>(BottleLook::kAssetName).Tints();
    auto* window = engine::FindObjectOfType<MenuWindow>();
    ASSERT_NE(window, nullptr);
    auto at = [&](Vec2 p) { return engine::Vec3(p.x, p.y, 0); };
    // Low on the body, left of the number.
    auto bodyOf = [](const engine::SceneObject& bottle) {
        // For a bottle at x 50 that is 100 wide, the sample lies at x 90, a little left of the
        // middle.
        const engine::Rect r = bottle.GetComponent<engine::ui::RectTransform>()->WorldRect();
        return Vec2(r.x + r.width * 0.4f, r.y + r.height * 0.2f);
    };
    engine::Transform& row = *window->GetConfig().parent;
    int checked = 0;
    for (std::size_t i = 0; i < row.ChildCount(); ++i) {
        auto* bottle = row.GetChild(i).GetObject().GetComponent<UIMenuBottle>();
        if (!bottle) continue;
        const bool chosen = bottle->Status() == UIMenuBottleStatus::Chosen;
        // The model level doubles as an index into the tints, and the nearest tint to the pixel
        // must have that same index.
        const int tint = chosen ? config.GetBottle().chosenModelLevel : config.GetBottle().otherModelLevel;
        EXPECT_EQ(testing_support::NearestOf(shot, at(bodyOf(bottle->GetObject())), tints), tint)
            << "bottle " << bottle->Level();
        ++checked;
    }
    // Without this count, an empty row would pass the loop unnoticed.
    EXPECT_EQ(checked, 5);

    auto near = [&](Vec2 p, const Color& c) {
        // UI coordinates grow upwards and image rows downwards, so y is flipped: in an image 720
        // high, y 715 is row 4.
        const Color seen = shot.At(static_cast<int>(p.x), shot.height - 1 - static_cast<int>(p.y));
        // The three channel differences are summed, so the tolerance of 0.08 is for the whole
        // colour.
        return std::abs(seen.r - c.r) + std::abs(seen.g - c.g) + std::abs(seen.b - c.b) < 0.08f;
    };
    const engine::Rect play =
        engine::FindObjectByName("Play Button")->GetComponent<engine::ui::RectTransform>()->WorldRect();
    EXPECT_TRUE(near({play.x + play.width * 0.1f, play.Center().y}, config.GetPlayButton().color)) << "Play";
    EXPECT_TRUE(near({5, static_cast<float>(shot.height - 5)}, config.GetLook().sky)) << "the sky";
    // The assets and the save outlive the app object, so both are dropped for the tests that
    // follow.
    engine::AssetDatabase::Clear();
    GameSaver::Unload();
}
