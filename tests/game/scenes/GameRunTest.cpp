// A whole level of the real game scene played through pointer presses: merge on the board, press start,
// the run balls roll down their lines, bottles break, a chest opens, and two seconds after the last ball
// the level is completed and the win window shows what the run earned; its next-level button loads the
// next level, whose board holds the reward ball. A level the balls cannot win is reported failed and
// reloads with the same lines. A run starts once however often start is pressed; the camera switch
// cycles the follow cameras during the run.

#include "tests/game/scenes/GameRunFixture.h"

#include <nlohmann/json.hpp>

#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"
#include "game/catalogues/DestructibleObjectsConfig.h"
#include "game/run/CameraController.h"
#include "game/run/Chest.h"
#include "game/run/LevelRewardManager.h"
#include "game/save/DestructibleListWrapper.h"

using merge_test::GivenBoardProfile;
using run_scene_test::GameRunTest;

namespace {

/// The saved lines as level lists, for comparing two attempts.
std::vector<std::vector<int>> SavedLines() {
    std::vector<std::vector<int>> out;
    const auto& level = GameSaver::Save().LevelProgress.GeneratedLevel;
    if (!level) return out;
    for (const auto& line : *level) {
        std::vector<int> levels;
        if (line)
            for (const auto& entry : line->GeneratedLine)
                levels.push_back(entry.Level);
        out.push_back(levels);
    }
    return out;
}

TEST_F(GameRunTest, AWholeLevelMergedStartedWonAndTheNextLevelHoldsTheRewardBall) {
    GivenBoardProfile({0, 0});
    BootIntoGame();
    DragItem(1, 0);
    ASSERT_EQ(merge_test::SavedLevels()[0], 1) << "the two balls merged";
    ASSERT_TRUE(GameSaver::Save().LevelProgress.GeneratedLevel.has_value()) << "the lines are saved";

    PressStart();
    ASSERT_TRUE(Manager().IsStarted());
    EXPECT_EQ(Manager().Balls().size(), 1u);
    EXPECT_FALSE(board->GetObject().ActiveSelf()) << "the board hides";
    EXPECT_TRUE(Shown("Camera Button")) << "the camera switch shows during the run";
    EXPECT_FALSE(Shown("Start Button"));

    int opened = 0;
    Chest::onOpened.Subscribe(EndHandler(), [&] { ++opened; });
    ASSERT_TRUE(App().StepUntil([] { return Manager().Balls().empty(); }, 20.0f));
    EXPECT_EQ(opened, 1);
    const double lastBallAt = engine::Time::time;
    ASSERT_TRUE(App().StepUntil([] { return EndHandler().IsEnded(); }, 5.0f));
    EXPECT_NEAR(engine::Time::time - lastBallAt, 2.0, 0.05)
        << "the outcome comes two seconds after the last ball";
    App().Step();

    EXPECT_EQ(GameSaver::Save().LevelProgress.Index, 1);
    EXPECT_FALSE(GameSaver::Save().LevelProgress.GeneratedLevel.has_value()) << "saved lines cleared";
    EXPECT_EQ(CountAnalytics(R"("status":"complete")"), 1);
    EXPECT_EQ(CountAnalytics(R"("status":"start")"), 1);

    const auto& rewards = SceneContext().Resolve<LevelRewardManager>();
    ASSERT_EQ(rewards.Balls().size(), 1u);
    const int rewardLevel = rewards.Balls()[0];
    const bool window = Shown("WinWindow") || Shown("WinWindowWithBottle");
    ASSERT_TRUE(window) << "the win window opens";
    const std::string name = Shown("WinWindow") ? "WinWindow" : "WinWindowWithBottle";
    engine::Transform* balls = App().FindObject(name)->GetTransform().Find("Card/Balls");
    ASSERT_NE(balls, nullptr);
    EXPECT_EQ(balls->ChildCount(), 1u) << "one picture per reward ball";

    App().StepSeconds(0.5f);
    App().Tap(ScreenOfElement("Next Button"));
    ASSERT_TRUE(App().StepUntil(
        [] {
            return engine::FindObjectOfType<EndLevelHandler>() && !EndHandler().IsEnded() &&
                   !Manager().IsStarted();
        },
        3.0f));
    AwaitBoard();
    std::vector<int> shown;
    for (Cell* cell : board->Cells())
        if (cell->Item()) shown.push_back(cell->Item()->Info().Level);
    EXPECT_EQ(shown, (std::vector<int>{1, rewardLevel})) << "the board holds the reward ball";
}

TEST_F(GameRunTest, ALostLevelIsReportedAndReloadsWithTheSameLinesStartedOnce) {
    // Bottles that end any ball on its first hit: no ball reaches a chest.
    auto bottles = nlohmann::json::parse(
        *engine::Files::ReadAll(engine::AssetDatabase::Root() / "config/DestructibleObjectsConfig.json"));
    bottles["_damageFormula"] = "100000";
    engine::AssetDatabase::LoadFromText<DestructibleObjectsConfig>("DestructibleObjectsConfig",
                                                                   bottles.dump());
    GivenBoardProfile({0, 0});
    BootIntoGame();
    const auto lines = SavedLines();
    ASSERT_FALSE(lines.empty());
    PressStart();
    PressStart();
    EXPECT_EQ(Manager().Balls().size(), 2u) << "a second press launches nothing more";
    PlayToOutcome();
    AwaitBoard();
    EXPECT_EQ(GameSaver::Save().LevelProgress.Index, 0);
    EXPECT_EQ(CountAnalytics(R"("status":"fail")"), 1);
    EXPECT_EQ(SavedLines(), lines) << "the same lines";
    EXPECT_EQ(merge_test::SavedLevels()[0], 0);

    PressStart();
    PlayToOutcome();
    EXPECT_EQ(CountAnalytics(R"("status":"fail")"), 2);
    EXPECT_EQ(CountAnalytics(R"("status":"start")"), 1) << "started once per level number";
}

TEST_F(GameRunTest, TheCameraSwitchCyclesTheFollowCamerasThroughTheBrain) {
    GivenBoardProfile({1});
    BootIntoGame();
    auto* brain = engine::FindObjectOfType<engine::CameraBrain>();
    ASSERT_NE(brain, nullptr);
    EXPECT_EQ(brain->ActiveVirtualCamera()->GetObject().Name(), "Merge Camera");
    PressStart();
    App().Step(2);
    auto& cameras = SceneContext().Resolve<CameraController>();
    const auto count = static_cast<int>(cameras.GetConfig().followCameras.size());
    ASSERT_GE(count, 2);
    EXPECT_EQ(brain->ActiveVirtualCamera(), cameras.GetConfig().followCameras[0].Get());
    for (int i = 1; i <= count; ++i) {
        App().Tap(ScreenOfElement("Camera Button"));
        App().Step();
        EXPECT_EQ(brain->ActiveVirtualCamera(),
                  cameras.GetConfig().followCameras[static_cast<std::size_t>(i % count)].Get());
    }
}

} // namespace
