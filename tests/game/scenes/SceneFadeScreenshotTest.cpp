// Leaving the menu by Play, drawn offscreen frame by frame with the player's fade on: the menu darkens over
// several frames, the game scene arrives under a dark screen and brightens over several more, instead of one
// frame cutting from one picture to the other.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/FindObjects.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/SceneScreenshot.h"
#include "tests/support/TemplateStandIns.h"

namespace {

constexpr float kFadeSeconds = 0.25f;

// The mean brightness of the picture, on a grid of samples.
float Brightness(const engine::Image& shot) {
    constexpr int kGrid = 24;
    float sum = 0;
    for (int i = 0; i < kGrid; ++i)
        for (int j = 0; j < kGrid; ++j) {
            const engine::Color c =
                shot.At((2 * i + 1) * shot.width / (2 * kGrid), (2 * j + 1) * shot.height / (2 * kGrid));
            sum += (c.r + c.g + c.b) / 3.0f;
        }
    return sum / (kGrid * kGrid);
}

struct Sample {
    std::string scene;
    float brightness = 0;
};

} // namespace

TEST(SceneFadeScreenshot, PlayDarkensTheMenuThenTheGameBrightens) {
    testing_support::TestAppOptions options;
    options.sceneFadeSeconds = kFadeSeconds;
    testing_support::OffscreenSceneApp offscreen(options);
    auto& app = offscreen.app;
    std::string error;
    if (!offscreen.Open(error)) GTEST_SKIP() << "no offscreen GLES context: " << error;
    engine::AssetDatabase::Clear();
    testing_support::RegisterTemplateStandIns();
    RegisterGameScenes();
    app.LoadScene(GameScenes::Menu);
    app.Step(3);
    const float menu = Brightness(testing_support::ReadFrame("fade_menu.png"));

    const engine::SceneObject* play = engine::FindObjectByName("Play Button");
    ASSERT_NE(play, nullptr);
    app.Tap(play->GetComponent<engine::ui::RectTransform>()->WorldRect().Center());
    std::vector<Sample> samples;
    const int frames = static_cast<int>(2.5f / app.Dt());
    for (int frame = 0; frame < frames; ++frame) {
        // The scene that draws this frame: a load asked for goes through at the frame's end, after drawing.
        std::string drawing = engine::SceneManager::GetActiveScene().Path();
        app.Step();
        samples.push_back({std::move(drawing), Brightness(testing_support::ReadFrame("fade_frame.png"))});
    }

    const auto arrival = std::find_if(samples.begin(), samples.end(),
                                      [](const Sample& s) { return s.scene == GameScenes::Game; });
    ASSERT_NE(arrival, samples.end()) << "Play leads into the game";
    const float dark = menu * 0.1f;
    EXPECT_LT(arrival[-1].brightness, dark) << "the menu's last frame is dark";
    EXPECT_LT(arrival[0].brightness, dark) << "and so is the game's first";
    // The frames of the fade out: the menu between lit and dark, each no brighter than the one before.
    const auto darkening = std::find_if(samples.begin(), arrival,
                                        [menu](const Sample& s) { return s.brightness < menu * 0.97f; });
    int between = 0;
    for (auto s = darkening; s != arrival; ++s) {
        between += s->brightness > dark ? 1 : 0;
        if (s != darkening) {
            EXPECT_LE(s->brightness, s[-1].brightness + 1e-3f) << "frame " << s - samples.begin();
        }
    }
    EXPECT_GE(between, 5) << "the menu darkens over frames";
    EXPECT_LE(arrival - darkening, static_cast<int>(kFadeSeconds / app.Dt()) + 2)
        << "in about the fade's time";

    // The fade in: the game brightens over frames from its dark first one to its own picture.
    const int fadeFrames = static_cast<int>(kFadeSeconds / app.Dt());
    ASSERT_LT(arrival - samples.begin() + fadeFrames + 10, frames);
    const float lit = arrival[fadeFrames + 10].brightness;
    EXPECT_GT(lit, dark * 3) << "the game shows once the fade is over";
    int brightening = 0;
    for (auto s = arrival + 1; s != arrival + fadeFrames; ++s)
        brightening += (s->brightness > s[-1].brightness && s->brightness < lit * 0.97f) ? 1 : 0;
    EXPECT_GE(brightening, 5) << "the game brightens over frames";
    engine::AssetDatabase::Clear();
}
