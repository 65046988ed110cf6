// The notice about saving drawn offscreen over the game scene: a red panel with a white badge when a write
// is refused, a green one when the progress is written again ($SHATTERLANE_SCREENSHOT_DIR gets
// save_notice_failed.png and save_notice_recovered.png).

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/SaveNotice.h"
#include "game/save/GameSaver.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/SaveNoticeOverlay.h"
#include "tests/game/merge/BoardProfile.h"
#include "tests/game/save/FullDisk.h"
#include "tests/support/SceneScreenshot.h"

using namespace engine;

TEST(SaveNoticeScreenshot, ARefusedWriteShowsARedNoticeAndTheNextWrittenOneAGreenOne) {
    testing_support::OffscreenSceneApp offscreen;
    auto& app = offscreen.app;
    std::string error;
    if (!offscreen.OpenForGame(error)) GTEST_SKIP() << "no offscreen GLES context: " << error;
    merge_test::GivenTutorialCompleted();
    FullDisk disk(true);

    app.LoadScene(GameScenes::Game);
    app.StepSeconds(0.5f);
    auto rectOf = [&](const char* name) {
        return app.FindObject(name)->GetComponent<ui::RectTransform>()->WorldRect();
    };
    app.Tap(rectOf("Sound Toggle").Center());
    app.Step();
    GameSaver::Flush();
    app.StepSeconds(0.5f);
    const SaveNotice::Config& notice =
        app.FindObject(SaveNoticeOverlay::kObjectName)->GetComponent<SaveNotice>()->GetConfig();
    auto colourAt = [](const Image& shot, Vec2 at) {
        return shot.At(testing_support::ImageX({at.x, at.y, 0}),
                       testing_support::ImageY(shot, {at.x, at.y, 0}));
    };
    // Near the panel's right end (past the text) and on the badge's disc, left of its mark.
    auto panelOf = [&](const Image& shot) {
        const Rect r = notice.back->GetRectTransform()->WorldRect();
        return colourAt(shot, {r.x + r.width * 0.96f, r.Center().y});
    };
    auto discOf = [&](const Image& shot) {
        const Rect r = notice.icon->GetRectTransform()->WorldRect();
        return colourAt(shot, {r.x + r.width * 0.2f, r.Center().y});
    };

    const Image failed = testing_support::ReadFrame("save_notice_failed.png");
    ASSERT_FALSE(failed.Empty());
    const Color red = panelOf(failed), disc = discOf(failed);
    EXPECT_GT(red.r, red.g + 0.3f) << "a red panel";
    EXPECT_GT(disc.r + disc.g + disc.b, 2.7f) << "a white badge";

    disk.Free();
    GameSaver::Flush();
    app.StepSeconds(0.5f);
    const Image recovered = testing_support::ReadFrame("save_notice_recovered.png");
    ASSERT_FALSE(recovered.Empty());
    const Color green = panelOf(recovered);
    EXPECT_GT(green.g, green.r + 0.2f) << "a green panel";
}
