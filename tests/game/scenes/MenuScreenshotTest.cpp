// The menu drawn offscreen for a player at level 10: the sky, the big current bottle in the chosen tint
// with the other bottles in theirs around it, and the Play button; and for a player at level 8 on five
// screens, its parts inside the screen, one under another, with "Level 8" and Play readable.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/FindObjects.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/MenuWindow.h"
#include "game/menu/UIMenuBottle.h"
#include "game/save/GameSaver.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/menu/MenuSceneConfig.h"
#include "game/scenes/templates/bottle/BottleLook.h"
#include "tests/support/SceneScreenshot.h"
#include "tests/support/ScreenFit.h"
#include "tests/support/TemplateStandIns.h"

using engine::Color;
using engine::Vec2;

// The save is written before the menu loads, one frame is read back, and the sample points come
// from the live interface rectangles, so the test follows the layout instead of fixed pixels.
TEST(MenuScreenshot, TheRowShowsTheCurrentBottleBigInItsTintBetweenTheOthersAndPlayBelow) {
    testing_support::OffscreenSceneApp offscreen;
    auto& app = offscreen.app;
    std::string error;
    // Without a graphics context the test is skipped, not failed. It leaves before touching the
    // asset database or the save, so this path has nothing to clean up.
    if (!offscreen.Open(error)) GTEST_SKIP() << "no offscreen GLES context: " << error;
    engine::AssetDatabase::Clear();
    testing_support::RegisterTemplateStandIns();
    RegisterGameScenes();
    // The index counts from zero, so 9 is level 10. It has to be set before the scene loads.
    GameSaver::Save().LevelProgress.Index = 9;
    GameSaver::Save().LevelProgress.BonusIndex = 1;
    GameSaver::SaveChanged();
    app.LoadScene(GameScenes::Menu);
    app.Step(3);
    const engine::Image shot = testing_support::ReadFrame("menu.png");
    // Every check below samples this picture, so an empty one ends the test here.
    ASSERT_FALSE(shot.Empty());

    const auto& config = engine::AssetDatabase::Get<MenuSceneConfig>(MenuSceneConfig::kAssetName);
    const auto& tints = engine::AssetDatabase::Get<BottleLook>(BottleLook::kAssetName).Tints();
    auto* window = engine::FindObjectOfType<MenuWindow>();
    ASSERT_NE(window, nullptr);
    auto at = [&](Vec2 p) { return engine::Vec3(p.x, p.y, 0); };
    // Low on the body, left of the number.
    auto bodyOf = [](const engine::SceneObject& bottle) {
        // World rectangles have their origin at the lower left with y growing upwards. A bottle at
        // (50, 300) of 100 by 200 is sampled at (90, 340).
        const engine::Rect r = bottle.GetComponent<engine::ui::RectTransform>()->WorldRect();
        return Vec2(r.x + r.width * 0.4f, r.y + r.height * 0.2f);
    };
    engine::Transform& row = *window->GetConfig().parent;
    int checked = 0;
    for (std::size_t i = 0; i < row.ChildCount(); ++i) {
        auto* bottle = row.GetChild(i).GetObject().GetComponent<UIMenuBottle>();
        // The row may hold children that are not bottles; they are passed over and not counted.
        if (!bottle) continue;
        const bool chosen = bottle->Status() == UIMenuBottleStatus::Chosen;
        // The config holds one model level for the chosen bottle and one shared by all the others,
        // so any bottle that is not chosen must show that second tint.
        const int tint = chosen ? config.GetBottle().chosenModelLevel : config.GetBottle().otherModelLevel;
        // Looking for the nearest tint instead of an exact colour lets shading shift the pixel, as
        // long as it stays closer to its own tint than to another one.
        EXPECT_EQ(testing_support::NearestOf(shot, at(bodyOf(bottle->GetObject())), tints), tint)
            << "bottle " << bottle->Level();
        ++checked;
    }
    // The count keeps the loop honest: with no bottles in the row, none of the expectations inside
    // it would have run.
    EXPECT_EQ(checked, 5);

    auto near = [&](Vec2 p, const Color& c) {
        // Picture rows count from the top while interface y counts from the bottom. In a picture
        // 960 high, y 0 is row 959 and y 959 is row 0.
        const Color seen = shot.At(static_cast<int>(p.x), shot.height - 1 - static_cast<int>(p.y));
        // The three channel differences are summed, so 0.08 is the whole allowance, about 20 steps
        // of 255 shared between red, green and blue. Alpha is not compared.
        return std::abs(seen.r - c.r) + std::abs(seen.g - c.g) + std::abs(seen.b - c.b) < 0.08f;
    };
    const engine::Rect play =
        engine::FindObjectByName("Play Button")->GetComponent<engine::ui::RectTransform>()->WorldRect();
    // A tenth of the width in from the left edge, at mid-height, stays away from the middle of the
    // button.
    EXPECT_TRUE(near({play.x + play.width * 0.1f, play.Center().y}, config.GetPlayButton().color)) << "Play";
    // Height minus 5 maps to row 4, so this point lies in the top left corner of the picture.
    EXPECT_TRUE(near({5, static_cast<float>(shot.height - 5)}, config.GetLook().sky)) << "the sky";
    // The assets and the save are static and outlive this test, so both are dropped before another
    // test runs in the same process.
    engine::AssetDatabase::Clear();
    GameSaver::Unload();
}

// The body runs once for each screen size and repeats the whole setup, since the layout under test
// depends on the size the scene is loaded at.
TEST(MenuScreenshot, TheMenuFitsEveryScreenWithTheLevelAboveTheBigBottle) {
    testing_support::ForEachScreen(false, [](testing_support::TestApp& app, testing_support::ScreenSize s) {
        engine::AssetDatabase::Clear();
        testing_support::RegisterTemplateStandIns();
        RegisterGameScenes();
        // Index 7 is level 8, which is also the name of the big bottle's object looked up below.
        GameSaver::Save().LevelProgress.Index = 7;
        GameSaver::SaveChanged();
        app.LoadScene(GameScenes::Menu);
        app.Step(3);
        const engine::Image shot = testing_support::ReadFrame(testing_support::Named("menu", s));
        ASSERT_FALSE(shot.Empty());
        const auto& config = engine::AssetDatabase::Get<MenuSceneConfig>(MenuSceneConfig::kAssetName);
        auto rectOf = [&app](const std::string& name) {
            return app.FindObject(name)->GetComponent<engine::ui::RectTransform>()->WorldRect();
        };

        // The label's line of text, the big bottle and Play, top to bottom without touching.
        const engine::Rect title = rectOf("Title");
        const engine::Rect level = rectOf("Level Label");
        const engine::Rect bottle = rectOf("8");
        const engine::Rect play = rectOf("Play Button");
        // Bottles 6 and 10 stand two levels to either side of 8, so the row is checked at both
        // sides and not just in its middle.
        for (const engine::Rect& r : {title, level, bottle, play, rectOf("6"), rectOf("10")})
            EXPECT_TRUE(testing_support::Inside(r, s))
                << r.x << "," << r.y << " " << r.width << "x" << r.height;
        // With y growing upwards, the lower edge of the upper part must reach at least the top of
        // the part below. A level line at y 700 with height 60 needs the title at 760 or more;
        // equal edges pass.
        EXPECT_GE(title.y, level.y + level.height) << "the title above the level";
        EXPECT_GE(level.y, bottle.y + bottle.height) << "the big bottle covers the level";
        EXPECT_GE(bottle.y, play.y + play.height) << "the row above Play";

        // "Level 8" drawn in its colour in the middle of its line, on the sky.
        const auto& label = config.GetLevelLabel();
        int inked = 0, all = 0;
        // Only the middle 40 percent of the line is scanned each way. For a label of 300 by 60
        // that is about 120 by 24, or 2880 samples.
        for (float y = level.y + level.height * 0.3f; y < level.y + level.height * 0.7f; y += 1)
            for (float x = level.x + level.width * 0.3f; x < level.x + level.width * 0.7f; x += 1) {
                const engine::Color c = shot.At(static_cast<int>(x), shot.height - 1 - static_cast<int>(y));
                ++all;
                if (std::abs(c.r - label.color.r) + std::abs(c.g - label.color.g) +
                        std::abs(c.b - label.color.b) <
                    0.15f)
                    ++inked;
            }
        // Glyph strokes fill a small part of their box and their blended edges may miss the colour
        // tolerance, so a fiftieth is enough: of 2880 samples, more than 57 must match.
        EXPECT_GT(inked, all / 50) << "Level 8 is visible";
        testing_support::ExpectReadableButton(shot, play, "Play", config.GetPlayButton().color, s);
        engine::AssetDatabase::Clear();
        GameSaver::Unload();
    });
}
