// The bonus scene played through pointer events: slides along the start line aim the ghost ball and its
// aiming line, releases launch rolling balls of the board's best level along the aimed lines while the
// counter counts down; presses off the drag surface and presses with no launches left do nothing; a ball
// waits on the start line before each launch; the first time, a hand mimes the slide and the release beside
// a hint until the first launch.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/bonus/BonusAimHint.h"
#include "game/previews/BallPreview.h"
#include "game/run/BallBouncer.h"
#include "game/save/GameSaver.h"
#include "game/tutorial/HandPointer.h"
#include "tests/game/bonus/BonusSceneFixture.h"

using bonus_test::BonusSceneTest;
using engine::Vec3;

namespace {

class BonusLevelPlayTest : public BonusSceneTest {
protected:
    engine::LineRenderer& Line() { return *manager->GetConfig().line.Get(); }
};

TEST_F(BonusLevelPlayTest, FourSlidesLaunchFourRollingBallsAlongTheAimedLinesAndTheCounterCountsDown) {
    GivenBoard({{ItemType::Ball, 1}, {ItemType::Ball, 3}, {ItemType::Gift, 7}});
    LoadBonus();
    const auto& config = Config();
    const Vec3 spawn = config.GetLaunch().spawnPoint;
    const float groundY = config.GetGround().center.y;
    EXPECT_EQ(Counter(), "4/4");
    EXPECT_FALSE(Line().Enabled()) << "no aiming line before a press";

    struct Aim {
        float from, to;
    };
    // The third slides past the right end of the range and the last past the left: both clamp to it.
    const std::vector<Aim> aims{{0, -2.5f}, {1, 2}, {2, 9}, {0, -9}};
    const std::vector<std::string> counts{"3/4", "2/4", "1/4", "0/4"};
    for (std::size_t i = 0; i < aims.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "launch " << i);
        const float x = ClampedX(aims[i].to);
        Press(OnStartLine(aims[i].from));
        ASSERT_NE(manager->Ghost(), nullptr) << "a press on the start line shows the ghost";
        SlideTo(OnStartLine(aims[i].from), OnStartLine(aims[i].to));
        const Vec3 ghost = manager->Ghost()->GetTransform().Position();
        EXPECT_NEAR(ghost.x, x, 0.05f);
        EXPECT_FLOAT_EQ(ghost.y, spawn.y);
        EXPECT_FLOAT_EQ(ghost.z, spawn.z);

        // The line starts under the ghost and follows the ground ahead, just above it, to one step short
        // of the launcher's end.
        ASSERT_TRUE(Line().Enabled());
        const auto& points = Line().Positions();
        ASSERT_EQ(static_cast<int>(points.size()), manager->GetConfig().pointsCount);
        const float end = manager->GetTransform().Position().z + manager->GetConfig().endLineOffset;
        const float step = (end - spawn.z) / static_cast<float>(points.size());
        for (std::size_t p = 0; p < points.size(); ++p) {
            EXPECT_NEAR(points[p].x, ghost.x, 1e-4f);
            EXPECT_NEAR(points[p].y, groundY + manager->GetConfig().yOffset, 1e-3f);
            EXPECT_NEAR(points[p].z, spawn.z + step * static_cast<float>(p), 1e-3f);
        }
        EXPECT_EQ(Counter(), i == 0 ? "4/4" : counts[i - 1]) << "aiming launches nothing yet";

        Release(OnStartLine(aims[i].to));
        EXPECT_EQ(manager->Ghost(), nullptr);
        EXPECT_FALSE(Line().Enabled());
        ASSERT_EQ(launched.size(), i + 1);
        BallEntity& ball = *launched.back();
        EXPECT_EQ(ball.Level(), 3) << "the best ball on the board; the gift does not count";
        EXPECT_FALSE(ball.GetComponent<BallBouncer>()->CanBounce()) << "a rolling ball";
        EXPECT_EQ(Counter(), counts[i]);

        // It drops onto the ground and rolls ahead along the aimed line.
        App().StepSeconds(0.5f);
        ASSERT_TRUE(launched.back());
        const Vec3 at = ball.GetTransform().Position();
        EXPECT_NEAR(at.x, ghost.x, 0.05f);
        EXPECT_GT(at.z, spawn.z + 1.0f);
    }
    EXPECT_FALSE(manager->HasAttempts());

    // With no launches left a press shows nothing and a release launches nothing.
    Press(OnStartLine(0));
    EXPECT_EQ(manager->Ghost(), nullptr);
    Release(OnStartLine(0));
    EXPECT_EQ(launched.size(), aims.size());
    EXPECT_EQ(Counter(), "0/4");
}

TEST_F(BonusLevelPlayTest, APressOffTheDragSurfaceDoesNothingAndASlideOffItKeepsTheLastAim) {
    LoadBonus();
    const auto& config = Config();
    // High on the screen, over the far bottles: the touch surface takes it, the drag surface is not there.
    const engine::Vec2 far = ScreenOf({0, 0, config.GetRows().back().z});
    Press(far);
    EXPECT_EQ(manager->Ghost(), nullptr);
    SlideTo(far, OnStartLine(1));
    EXPECT_EQ(manager->Ghost(), nullptr) << "a slide onto the surface after a press elsewhere aims nothing";
    Release(OnStartLine(1));
    EXPECT_TRUE(launched.empty());
    EXPECT_EQ(manager->AttemptsLeft(), 4);
    EXPECT_EQ(Counter(), "4/4");

    // Straight ahead off the surface: every point of the slide still on it lies at the same X.
    const engine::Vec2 ahead =
        ScreenOf({1.5f, config.GetLaunch().dragSurfaceCenter.y, config.GetRows().back().z});
    Press(OnStartLine(-1));
    SlideTo(OnStartLine(-1), OnStartLine(1.5f));
    SlideTo(OnStartLine(1.5f), ahead);
    ASSERT_NE(manager->Ghost(), nullptr);
    EXPECT_NEAR(manager->Ghost()->GetTransform().Position().x, 1.5f, 0.05f) << "off the surface it stays";
    Release(ahead);
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_NEAR(launched[0]->GetTransform().Position().x, 1.5f, 0.05f) << "launched from the last aim";
    EXPECT_EQ(Counter(), "3/4");
}

// A second finger on the surface neither moves the aim nor launches: only the finger that pressed first
// aims, and its release launches from where it aimed.
TEST_F(BonusLevelPlayTest, OnlyTheFirstFingerAimsAndLaunches) {
    LoadBonus();
    Press(OnStartLine(-1));
    SlideTo(OnStartLine(-1), OnStartLine(-2));
    App().PointerDown(OnStartLine(2), 1);
    App().Step();
    for (int i = 1; i <= 4; ++i) {
        App().PointerMove(OnStartLine(2.0f - 0.5f * static_cast<float>(i)), 1);
        App().Step();
    }
    ASSERT_NE(manager->Ghost(), nullptr);
    EXPECT_NEAR(manager->Ghost()->GetTransform().Position().x, -2.0f, 0.05f)
        << "the second finger moved the aim";
    App().PointerUp(OnStartLine(0), 1);
    App().Step();
    EXPECT_TRUE(launched.empty()) << "the second finger's release launched";
    ASSERT_NE(manager->Ghost(), nullptr) << "the first finger still aims";

    Release(OnStartLine(-2));
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_NEAR(launched[0]->GetTransform().Position().x, -2.0f, 0.05f);
    EXPECT_EQ(Counter(), "3/4");

    // With the first finger lifted, the next press aims, whichever finger it is.
    App().PointerDown(OnStartLine(1), 1);
    App().Step();
    App().PointerUp(OnStartLine(1), 1);
    App().Step();
    ASSERT_EQ(launched.size(), 2u);
    EXPECT_NEAR(launched[1]->GetTransform().Position().x, 1.0f, 0.05f);
}

struct BoardCase {
    const char* name;
    std::vector<ItemData> board;
    int level;
};

class BonusBallLevelTest : public BonusSceneTest, public testing::WithParamInterface<BoardCase> {};

// A board with no ball at all still plays: every launch is a ball of the first level. A damaged profile's
// level past the catalogue (which holds 24 levels) launches the last level.
TEST_P(BonusBallLevelTest, EveryLaunchAndThePictureAreTheBoardsBestBall) {
    GivenBoard(GetParam().board);
    LoadBonus();
    EXPECT_EQ(manager->BallLevelForSpawn(), GetParam().level);
    auto* preview = engine::SceneManager::GetActiveScene().GetContext().TryResolve<BallPreview>();
    ASSERT_NE(preview, nullptr);
    ASSERT_NE(preview->LastBall(), nullptr) << "the picture shows the bonus ball";
    EXPECT_EQ(preview->LastBall()->Name(), "BallModel_" + std::to_string(GetParam().level + 1));
    auto* view = engine::FindObjectOfType<BallsCountViewOnBonusLevel>();
    ASSERT_NE(view, nullptr);
    engine::ui::RawImage* icon = view->GetConfig().icon.Get();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->texture, preview->GetRenderTextureSafe()) << "the counter's icon is that picture";

    Launch(0, 0.5f);
    Launch(0, -0.5f);
    ASSERT_EQ(launched.size(), 2u);
    for (auto& ball : launched)
        EXPECT_EQ(ball->Level(), GetParam().level);
    EXPECT_EQ(GameSaver::Save().InventoryItems.size(), GetParam().board.size()) << "the board is not changed";
}

INSTANTIATE_TEST_SUITE_P(
    Boards, BonusBallLevelTest,
    testing::Values(
        BoardCase{"EmptyCellsAndGifts", {{ItemType::Ball, -1}, {ItemType::Gift, 4}, {ItemType::Ball, -1}}, 0},
        BoardCase{"NothingAtAll", {}, 0},
        BoardCase{
            "BallsOfLevelsTwoFiveThree", {{ItemType::Ball, 2}, {ItemType::Ball, 5}, {ItemType::Ball, 3}}, 5},
        BoardCase{"ALevelPastTheCatalogue", {{ItemType::Ball, 1}, {ItemType::Ball, 40}}, 23}),
    [](const testing::TestParamInfo<BoardCase>& info) { return std::string(info.param.name); });

} // namespace

// The level's first moment as a newcomer meets it: a ball already waits on the start line at the launch
// point with the way back to the menu on screen; a press swaps it for the aiming ghost, the release
// launches, and a moment later the next ball waits again, until no launch is left.
TEST_F(BonusLevelPlayTest, ABallWaitsOnTheStartLineBeforeEveryLaunchAndTheMenuButtonShows) {
    GivenBoard({ItemData(ItemType::Ball, 1)});
    LoadBonus();
    auto* menu = App().FindObject("Menu Button");
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->ActiveInHierarchy());
    const auto& launch = Config().GetLaunch();
    ASSERT_NE(manager->IdleBall(), nullptr) << "waiting before the first touch";
    EXPECT_LT(glm::distance(manager->IdleBall()->GetTransform().Position(), launch.spawnPoint), 1e-4f);
    EXPECT_EQ(manager->Ghost(), nullptr);

    for (int i = 0; i < manager->TotalAttempts(); ++i) {
        SCOPED_TRACE(testing::Message() << "launch " << i + 1);
        Press(OnStartLine(launch.spawnPoint.x + 1.0f));
        EXPECT_EQ(manager->IdleBall(), nullptr) << "the aiming ghost takes its place";
        EXPECT_NE(manager->Ghost(), nullptr);
        Release(OnStartLine(launch.spawnPoint.x + 1.0f));
        EXPECT_EQ(launched.size(), static_cast<std::size_t>(i + 1));
        EXPECT_EQ(manager->IdleBall(), nullptr) << "not over the ball just launched";
        App().StepSeconds(1.0f);
        EXPECT_EQ(manager->IdleBall() != nullptr, manager->HasAttempts()) << "back while a launch is left";
    }
}

// A player who never launched on a bonus level (a profile from before the lesson existed among them) is
// shown the slide: the hand presses at the waiting ball, slides it sideways and lets go, over and over,
// beside the hint. The first launch ends the lesson, saved, so the next visit starts without it.
TEST_F(BonusLevelPlayTest, TheFirstTimeAHandMimesTheSlideAndTheReleaseUntilTheFirstLaunch) {
    GivenBoard({ItemData(ItemType::Ball, 1)});
    ASSERT_FALSE(GameSaver::IsTutorialCompleted(TutorialType::BonusAim)) << "absent from the profile";
    LoadBonus();
    auto* lesson = App().Find<BonusAimHint>();
    ASSERT_NE(lesson, nullptr);
    HandPointer* hand = lesson->GetConfig().hand.Get();
    engine::SceneObject* hint = lesson->GetConfig().hint.Get();
    ASSERT_NE(hand, nullptr);
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(lesson->IsShowing());
    EXPECT_TRUE(hint->ActiveInHierarchy());
    EXPECT_FALSE(hint->GetComponent<engine::ui::Text>()->GetText().empty());

    // Two mimes sampled: the fingertip starts on the waiting ball and travels right along the start line,
    // pressing on the way and lifted at its end.
    const engine::Vec2 ball = HandPointer::GetScreenPosition(Config().GetLaunch().spawnPoint);
    float leftmost = 1e9f, rightmost = -1e9f;
    bool pressed = false, lifted = false, liftedRight = true;
    for (int i = 0; i < 240; ++i) {
        ASSERT_TRUE(hand->GetObject().ActiveInHierarchy()) << "frame " << i;
        const engine::Vec3 tip = hand->GetTransform().Position();
        EXPECT_NEAR(tip.y, ball.y, 2.0f) << "along the start line";
        leftmost = std::min(leftmost, tip.x);
        rightmost = std::max(rightmost, tip.x);
        pressed |= hand->CurrentState() == HandPointer::State::Pressing;
        if (hand->CurrentState() == HandPointer::State::Up) {
            lifted = true;
            liftedRight &= tip.x > ball.x + 20.0f;
        }
        App().Step();
    }
    EXPECT_NEAR(leftmost, ball.x, 2.0f);
    EXPECT_GT(rightmost, ball.x + 50.0f);
    EXPECT_TRUE(pressed);
    EXPECT_TRUE(lifted);
    EXPECT_TRUE(liftedRight) << "it lets go where the slide ended";

    // While the player aims the hand stands aside; the release launches and ends the lesson.
    Press(OnStartLine(Config().GetLaunch().spawnPoint.x));
    EXPECT_FALSE(hand->GetObject().ActiveInHierarchy()) << "not over the ghost";
    Release(OnStartLine(Config().GetLaunch().spawnPoint.x + 1.0f));
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_FALSE(lesson->IsShowing());
    EXPECT_FALSE(hand->GetObject().ActiveInHierarchy());
    EXPECT_FALSE(hint->ActiveInHierarchy());
    EXPECT_TRUE(GameSaver::IsTutorialCompleted(TutorialType::BonusAim));
    App().StepSeconds(1.0f);
    EXPECT_FALSE(hand->GetObject().ActiveInHierarchy()) << "it does not come back with the next ball";

    LoadBonus();
    lesson = App().Find<BonusAimHint>();
    ASSERT_NE(lesson, nullptr);
    EXPECT_FALSE(lesson->IsShowing()) << "seen once";
    EXPECT_FALSE(lesson->GetConfig().hand->GetObject().ActiveInHierarchy());
    EXPECT_FALSE(lesson->GetConfig().hint->ActiveInHierarchy());
}
