// The game scene's coin counter and switches drawn offscreen: the sound switch tapped off shows its grey
// back beside the green haptics switch, and the counter's panel sits at the top centre clear of both; on
// five screens the counter at the top of its pop stays clear of the switches and inside the screen.

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "game/save/Currency.h"
#include "game/save/GameSaver.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/game/GameSceneConfig.h"
#include "tests/game/merge/BoardProfile.h"
#include "tests/support/SceneScreenshot.h"
#include "tests/support/ScreenFit.h"

using namespace engine;

TEST(GameHudScreenshot, TheSwitchesShowTheirSettingAndTheCounterSitsClearOfThem) {
    testing_support::OffscreenSceneApp offscreen;
    auto& app = offscreen.app;
    std::string error;
    if (!offscreen.OpenForGame(error)) GTEST_SKIP() << "no offscreen GLES context: " << error;
    merge_test::GivenTutorialCompleted(); // past the tutorial: nothing covers the scene
    Currency::SetValue(CurrencyType::Coins, 12345);

    app.LoadScene(GameScenes::Game);
    app.StepSeconds(0.5f);
    auto rectOf = [&](const char* name) {
        return app.FindObject(name)->GetComponent<ui::RectTransform>()->WorldRect();
    };
    app.Tap(rectOf("Sound Toggle").Center());
    app.StepSeconds(0.5f);
    ASSERT_FALSE(GameSaver::Save().Settings.SoundsOn);
    const Image shot = testing_support::ReadFrame("game_hud.png");
    ASSERT_FALSE(shot.Empty());

    // Just inside each switch's left edge, on its back and away from the icon.
    auto backOf = [&](const char* name) {
        const Rect r = rectOf(name);
        const Vec3 at{r.x + r.width * 0.12f, r.y + r.height * 0.5f, 0};
        return shot.At(testing_support::ImageX(at), testing_support::ImageY(shot, at));
    };
    const Color off = backOf("Sound Toggle"), on = backOf("Haptic Toggle");
    EXPECT_GT(on.g, on.r + 0.2f) << "the haptics switch is green";
    EXPECT_LT(std::abs(off.r - off.b), 0.15f) << "the sound switch is grey";
    const Rect counter = rectOf("Coin Counter");
    EXPECT_GE(counter.x, rectOf("Haptic Toggle").Max().x) << "the counter does not cover a switch";
    EXPECT_NEAR(counter.Center().x, static_cast<float>(shot.width) * 0.5f, 2.0f);
}

TEST(GameHudScreenshot, TheCounterAtTheTopOfItsPopStaysClearOfTheSwitchesOnEveryScreen) {
    testing_support::ForEachScreen(true, [](testing_support::TestApp& app, testing_support::ScreenSize s) {
        merge_test::GivenTutorialCompleted();
        app.LoadScene(GameScenes::Game);
        app.StepSeconds(0.5f);
        Currency::SetValue(CurrencyType::Coins, 99999);
        const float pop =
            AssetDatabase::Get<GameSceneConfig>(GameSceneConfig::kAssetName).GetHud().coinCounter.popScale;
        auto* counter = app.FindObject("Coin Counter");
        float widest = 0;
        Rect popped{};
        for (int frame = 0; frame < 40; ++frame) {
            app.Step();
            const Rect r = counter->GetComponent<ui::RectTransform>()->WorldRect();
            if (r.width > widest) widest = r.width, popped = r;
        }
        const Rect rest = counter->GetComponent<ui::RectTransform>()->WorldRect();
        EXPECT_GT(widest, rest.width * (1 + (pop - 1) * 0.8f)) << "the counter popped";
        const Rect haptics = app.FindObject("Haptic Toggle")->GetComponent<ui::RectTransform>()->WorldRect();
        EXPECT_GE(popped.x, haptics.Max().x) << "the pop reaches under the haptics switch";
        EXPECT_TRUE(testing_support::Inside(popped, s));
        EXPECT_NEAR(popped.Center().x, rest.Center().x, 0.5f) << "the pop does not slide";
    });
}
