// The bonus scene drawn offscreen mid-aim: the ghost ball of the board's best level stands on the start
// line where the finger slid it, the aiming line runs ahead of it over the ground, and the counter's icon
// shows the same ball. And its first moment for a newcomer: the hand mid-slide over the start line and the
// hint, which reads on the pale track.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/FindObjects.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Context.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/bonus/BallsCountViewOnBonusLevel.h"
#include "game/bonus/BonusAimHint.h"
#include "game/bonus/BonusLevelManager.h"
#include "game/save/GameSaver.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/bonus/BonusSceneConfig.h"
#include "game/scenes/templates/ball/BallLook.h"
#include "game/tutorial/HandPointer.h"
#include "tests/support/PictureContrast.h"
#include "tests/support/SceneScreenshot.h"
#include "tests/support/TemplateStandIns.h"

using namespace engine;

using testing_support::NearestOf;

TEST(BonusSceneScreenshot, MidAimTheGhostStandsWhereTheFingerIsWithItsLineAheadAndItsPictureInTheCounter) {
    testing_support::OffscreenSceneApp offscreen;
    auto& app = offscreen.app;
    std::string error;
    if (!offscreen.Open(error)) GTEST_SKIP() << "no offscreen GLES context: " << error;
    AssetDatabase::Clear();
    testing_support::RegisterTemplateStandIns();
    RegisterGameScenes();

    constexpr int kLevel = 4;
    auto& save = GameSaver::Save();
    save.InventoryItems.clear();
    for (int level : {1, kLevel, 2, -1})
        save.InventoryItems.emplace_back(ItemType::Ball, level);
    GameSaver::SaveChanged();

    app.LoadScene(GameScenes::Bonus);
    app.Step(3);
    auto* manager = SceneManager::GetActiveScene().GetContext().TryResolve<BonusLevelManager>();
    ASSERT_NE(manager, nullptr);
    const auto& config = AssetDatabase::Get<BonusSceneConfig>(BonusSceneConfig::kAssetName);
    const auto& launch = config.GetLaunch();
    Camera& camera = *Camera::Main();
    auto onStartLine = [&](float x) {
        const Vec3 s = camera.WorldToScreenPoint({x, launch.dragSurfaceCenter.y, launch.spawnPoint.z});
        return Vec2(s.x, s.y);
    };
    app.PointerDown(onStartLine(0));
    app.Step();
    for (int i = 1; i <= 6; ++i) {
        app.PointerMove(onStartLine(1.6f * static_cast<float>(i) / 6.0f));
        app.Step();
    }
    ASSERT_NE(manager->Ghost(), nullptr);
    app.Step(2);
    const Image shot = testing_support::ReadFrame("bonus_aiming.png");
    ASSERT_FALSE(shot.Empty());

    const auto& look = AssetDatabase::Get<BallLook>(BallLook::kAssetName);
    std::vector<Color> palette;
    for (const auto& level : look.Levels())
        palette.push_back(level.color);
    // Below the ghost's number, on its own colour.
    const float radius = look.Levels()[kLevel].diameter * 0.5f;
    const Vec3 ghost = manager->Ghost()->GetTransform().Position();
    EXPECT_EQ(
        NearestOf(shot, camera.WorldToScreenPoint(ghost + Vec3(0, -radius * 0.6f, -radius * 0.5f)), palette),
        kLevel)
        << "the ghost of the best ball";
    EXPECT_GT(testing_support::ImageY(shot, camera.WorldToScreenPoint(ghost)), shot.height / 2)
        << "the start line lies in the lower half, under the finger";

    // A stretch of the line ahead of the ghost is paler than the ground beside it.
    const auto& points = manager->GetConfig().line->Positions();
    ASSERT_GT(points.size(), 10u);
    auto brightness = [&](const Vec3& world) {
        const Vec3 s = camera.WorldToScreenPoint(world);
        const Color c = shot.At(testing_support::ImageX(s), testing_support::ImageY(shot, s));
        return c.r + c.g + c.b;
    };
    const Vec3 onLine = points[8];
    EXPECT_GT(brightness(onLine), brightness(onLine + Vec3(0.6f, 0, 0)) + 0.05f) << "the aiming line shows";

    // The counter's icon holds the ball's picture: the level's colour fills its middle.
    auto* view = FindObjectOfType<BallsCountViewOnBonusLevel>();
    ASSERT_NE(view, nullptr);
    auto* iconRect = view->GetConfig().icon->GetObject().GetComponent<ui::RectTransform>();
    const Rect r = iconRect->WorldRect();
    const Vec3 middle(r.x + r.width * 0.5f, r.y + r.height * 0.35f, 0);
    EXPECT_EQ(NearestOf(shot, middle, palette), kLevel);
}

TEST(BonusSceneScreenshot, ANewcomersFirstMomentShowsTheHandSlidingOverTheStartLineAndAReadableHint) {
    testing_support::OffscreenSceneApp offscreen;
    auto& app = offscreen.app;
    std::string error;
    if (!offscreen.Open(error)) GTEST_SKIP() << "no offscreen GLES context: " << error;
    AssetDatabase::Clear();
    testing_support::RegisterTemplateStandIns();
    RegisterGameScenes();
    GameSaver::Save().InventoryItems = {ItemData(ItemType::Ball, 2)};
    GameSaver::SaveChanged();

    app.LoadScene(GameScenes::Bonus);
    app.Step(3);
    auto* lesson = FindObjectOfType<BonusAimHint>();
    ASSERT_NE(lesson, nullptr);
    ASSERT_TRUE(lesson->IsShowing());
    // Halfway through the first slide.
    const auto& c = lesson->GetConfig();
    app.StepSeconds(c.press + c.slide * 0.5f);
    const Image shot = testing_support::ReadFrame("bonus_first_moment.png");
    ASSERT_FALSE(shot.Empty());

    // The fingertip is on its way along the start line, between the waiting ball and the slide's end, and
    // the hand's dark outline is drawn around it on the pale track.
    HandPointer* hand = c.hand.Get();
    ASSERT_NE(hand, nullptr);
    ASSERT_TRUE(hand->GetObject().ActiveInHierarchy());
    auto* manager = SceneManager::GetActiveScene().GetContext().TryResolve<BonusLevelManager>();
    ASSERT_NE(manager, nullptr);
    const Vec3 from = manager->GetConfig().spawnPoint->Position();
    const Vec2 ball = HandPointer::GetScreenPosition(from);
    const Vec2 end =
        HandPointer::GetScreenPosition(from + Vec3(manager->GetConfig().minMaxX.y * c.reach, 0, 0));
    const Vec3 tip = hand->GetTransform().Position();
    EXPECT_GT(tip.x, ball.x + (end.x - ball.x) * 0.25f);
    EXPECT_LT(tip.x, ball.x + (end.x - ball.x) * 0.75f);
    // The outline's ink, which nothing else there wears.
    const Color kInk = Color::FromHex(0x2B2D42);
    const Rect r = hand->RectTransform()->WorldRect();
    int ink = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
            if (x < 0 || y < 0 || x >= shot.width || y >= shot.height) continue;
            const Color p = shot.At(x, shot.height - 1 - y);
            if (std::abs(p.r - kInk.r) < 0.06f && std::abs(p.g - kInk.g) < 0.06f &&
                std::abs(p.b - kInk.b) < 0.06f)
                ++ink;
        }
    EXPECT_GT(ink, 60) << "the hand's outline is drawn";

    // The hint's white letters against the track around them, their dark rim included.
    auto* hintRect = c.hint->GetComponent<ui::RectTransform>();
    ASSERT_NE(hintRect, nullptr);
    const Rect h = hintRect->WorldRect();
    const auto contrast = testing_support::MeasureTextContrast(
        shot, static_cast<int>(h.x), shot.height - static_cast<int>(h.y + h.height),
        static_cast<int>(h.x + h.width), shot.height - 1 - static_cast<int>(h.y),
        [](const Color& p) { return p.r > 0.95f && p.g > 0.95f && p.b > 0.95f; });
    EXPECT_GT(contrast.textPixels, 200);
    EXPECT_GE(contrast.ratio, 3.0f);
}
