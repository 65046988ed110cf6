// A whole level of the real game scene played through pointer presses: merge on the board, press start,
// the run balls roll down their lines, bottles break, a chest opens, and two seconds after the last ball
// the level is completed and the win window shows what the run earned; its next-level button loads the
// next level, whose board holds the reward ball. A level the balls cannot win is reported failed and
// reloads with the same lines. A run starts once however often start is pressed; the camera switch
// cycles the follow cameras during the run.

#include "tests/game/scenes/GameRunFixture.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "Gearbox/HealthSystem/HealthComponent.h"
#include "Gearbox/Utilities/TextFormatter.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SynthBuffer.h"
#include "engine/audio/null/NullAudioServer.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/catalogues/BallsContainer.h"
#include "game/catalogues/DestructibleObjectsConfig.h"
#include "game/hud/CoinsToCounter.h"
#include "game/merge/CellsConfig.h"
#include "game/run/BallBouncer.h"
#include "game/run/BallCollisionSystem.h"
#include "game/run/BallEntity.h"
#include "game/run/BallsFollower.h"
#include "game/run/CameraController.h"
#include "game/run/Chest.h"
#include "game/run/ConfettiBurst.h"
#include "game/run/DestructibleObject.h"
#include "game/run/DestructionReward.h"
#include "game/run/LevelRewardManager.h"
#include "game/run/RewardBallsView.h"
#include "game/save/Currency.h"
#include "game/save/DestructibleListWrapper.h"
#include "game/services/sounds/SoundPlaces.h"
#include "tests/support/Reconfigure.h"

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
    // A new player's starting ball, and the coins for one more.
    GivenBoardProfile({0});
    const int price = engine::AssetDatabase::Get<BallsContainer>("BallsContainer").GetBuyPrice();
    Currency::SetValue(CurrencyType::Coins, price);
    BootIntoGame();
    App().Tap(ScreenOfElement("Buy Button"));
    App().StepSeconds(1.0f);
    ASSERT_EQ(merge_test::SavedLevels()[1], 0) << "bought";
    DragItem(1, 0);
    ASSERT_EQ(merge_test::SavedLevels()[0], 1) << "the two balls merged";
    ASSERT_TRUE(GameSaver::Save().LevelProgress.GeneratedLevel.has_value()) << "the lines are saved";

    PressStart();
    ASSERT_TRUE(Manager().IsStarted());
    // A second start (a second press reaching the button, or a call from elsewhere) launches nothing and
    // ends nothing a second time: the level index below rises by one.
    Manager().StartGame();
    EXPECT_EQ(Manager().Balls().size(), 1u);
    EXPECT_FALSE(board->GetObject().ActiveSelf()) << "the board hides";
    EXPECT_FALSE(Shown("Sell Area")) << "the sell bucket leaves with the board";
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
    engine::Transform* balls = App().FindObject(name)->GetTransform().Find("Frame/Card/Balls");
    ASSERT_NE(balls, nullptr);
    EXPECT_EQ(balls->ChildCount(), 1u) << "one picture per reward ball";
    EXPECT_GT(rewards.CoinsCount(), 0) << "the broken bottles paid";
    App().StepSeconds(1.5f); // the card grows in, then the coins count up beside the coin
    EXPECT_EQ(App()
                  .FindObject(name)
                  ->GetTransform()
                  .Find("Frame/Card/Coins")
                  ->GetObject()
                  .GetComponent<engine::ui::Text>()
                  ->GetText(),
              "<sprite=0> +" +
                  Gearbox::Utilities::TextFormatter::FormatNumber(static_cast<float>(rewards.CoinsCount())))
        << "the coins earned in the run";

    PressNextAndAwaitTheNextBoard();
    ASSERT_FALSE(HasFatalFailure());
    std::vector<int> shown;
    for (Cell* cell : board->Cells())
        if (cell->Item()) shown.push_back(cell->Item()->Info().Level);
    EXPECT_EQ(shown, (std::vector<int>{1, rewardLevel})) << "the board holds the reward ball";
}

// A clip takes milliseconds to synthesise: the frames of the first run of a process play theirs without
// making one, the ball's rolling hum included.
TEST_F(GameRunTest, TheFirstStartPlaysItsSoundsWithoutSynthesisingAClip) {
    GivenBoardProfile({0});
    BootIntoGame();
    // As in a process that has played nothing yet: no clip made on demand is left in the library.
    engine::AudioClipLibrary::Clear();
    engine::NullAudioServer& audio = *engine::AudioSystem::Current().NullServer();
    audio.ClearHistory();
    const std::uint64_t made = engine::SynthBuffer::ClipsMade();
    PressStart();
    ASSERT_TRUE(Manager().IsStarted());
    EXPECT_EQ(engine::SynthBuffer::ClipsMade(), made) << "the start's frame synthesised a clip";
    const auto humPlays = [&audio] {
        for (const engine::PlayedSound& played : audio.History())
            if (played.clip == SoundPlaces::Name(SoundPlace::BallRolling) && played.loop) return true;
        return false;
    };
    EXPECT_TRUE(App().StepUntil(humPlays, 5.0f)) << "the ball rolls without its hum";
    EXPECT_EQ(engine::SynthBuffer::ClipsMade(), made) << "a frame of the run synthesised a clip";
}

TEST_F(GameRunTest, ALostLevelIsReportedAndReloadsWithTheSameLinesStartedOnce) {
    GivenBottlesThatEndEveryBall();
    GivenBoardProfile({0, 0});
    BootIntoGame();
    const auto lines = SavedLines();
    ASSERT_FALSE(lines.empty());
    int broken = 0;
    const auto paid = DestructionReward::onRewarded.SubscribeUnowned([&broken](int) { ++broken; });
    PressStart();
    PressStart();
    EXPECT_EQ(Manager().Balls().size(), 2u) << "a second press launches nothing more";
    PlayToOutcome();
    DestructionReward::onRewarded.Unsubscribe(paid);
    // The loss is explained before anything reloads: the card says what the run reached.
    ASSERT_TRUE(Shown("LoseWindow")) << "no try-again card";
    EXPECT_EQ(App().FindObject("Broken")->GetComponent<engine::ui::Text>()->GetText(),
              "Bottles broken: " + std::to_string(broken));
    const std::string best = App().FindObject("Best Ball")->GetComponent<engine::ui::Text>()->GetText();
    EXPECT_EQ(best, "Best ball: 1");
    App().StepSeconds(1.0f);
    EXPECT_TRUE(Shown("LoseWindow")) << "the card waits for the player";
    EXPECT_EQ(merge_test::SavedLevels()[0], 0);
    App().Tap(ScreenOfElement("Try Again Button"));
    AwaitBoard();
    EXPECT_FALSE(Shown("LoseWindow"));
    EXPECT_EQ(GameSaver::Save().LevelProgress.Index, 0);
    EXPECT_EQ(CountAnalytics(R"("status":"fail")"), 1);
    EXPECT_EQ(SavedLines(), lines) << "the same lines";
    EXPECT_EQ(merge_test::SavedLevels()[0], 0);

    PressStart();
    PlayToOutcome();
    EXPECT_TRUE(Shown("LoseWindow"));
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

namespace {

// Launched balls start where they roll: on the track under their cells, resting on it, and moving down
// their lanes from the first frames (they used to drop from the board for half a second in place).
TEST_F(GameRunTest, LaunchedBallsStartOnTheTrackAndRollAtOnce) {
    GivenBoardProfile({1, 0, 2});
    BootIntoGame();
    std::vector<engine::Vec3> cells;
    for (int i = 0; i < 3; ++i)
        cells.push_back(CellAt(i).GetTransform().Position());
    PressStart();
    const auto balls = Manager().Balls();
    ASSERT_EQ(balls.size(), 3u);
    std::vector<engine::Ref<BallEntity>> refs;
    for (BallEntity* ball : balls)
        refs.emplace_back(*ball);
    std::vector<float> lastZ(refs.size(), -1e9f);
    for (int frame = 0; frame < 20; ++frame) {
        for (std::size_t i = 0; i < refs.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "ball " << i << ", frame " << frame);
            ASSERT_TRUE(refs[i]);
            const engine::Vec3 p = refs[i]->GetTransform().Position();
            const float radius =
                refs[i]->GetObject().GetComponentInChildren<BallBouncer>(true)->ModelRadius();
            EXPECT_NEAR(p.y, radius, 0.03f) << "resting on the track's top";
            float lane = 1e9f;
            for (const engine::Vec3& cell : cells)
                lane = std::min(lane, std::abs(p.x - cell.x));
            EXPECT_LT(lane, 0.05f) << "in a cell's lane";
            if (frame > 1) {
                EXPECT_GT(p.z, lastZ[i]) << "rolling";
            }
            lastZ[i] = p.z;
        }
        App().Step();
    }
}

TEST_F(GameRunTest, AHitTradesDamageAndOnlyASurvivedHitThatBrokeNothingBounces) {
    GivenBoardProfile({1});
    BootIntoGame();
    PressStart();
    BallEntity& ball = *Manager().Balls().at(0);
    auto* health = ball.HealthComponent();
    std::vector<float> expected{health->Health()};
    int bounces = 0;
    ball.CollisionSystem()->onObjectDestructed.Subscribe(ball, [&](DestructibleObject& object) {
        expected.push_back(expected.back() - object.ReturnedDamage());
    });
    ball.CollisionSystem()->onObjectCollided.Subscribe(ball, [&] { ++bounces; });
    std::vector<float> seen{health->Health()};
    health->onDamaged.Subscribe(ball, [&](float) { seen.push_back(health->Health()); });
    ASSERT_TRUE(App().StepUntil([&] { return ball.IsDead(); }, 20.0f));
    ASSERT_GE(expected.size(), 3u) << "a level-2 ball breaks the first level's bottles one after another";
    // Every breaking hit cost the ball the bottle's returned damage; the chest's blow ends it.
    for (std::size_t i = 1; i + 1 < seen.size() && i < expected.size(); ++i)
        EXPECT_NEAR(seen[i], expected[i], 1e-3f) << "hit " << i;
    EXPECT_EQ(bounces, 0) << "each hit broke its bottle, so the ball never bounced";
}

TEST_F(GameRunTest, NoSubscriberOfAScenesStaticEventsLivesOnIntoItsReload) {
    engine::AssetDatabase::LoadFromText<DestructibleObjectsConfig>("DestructibleObjectsConfig", [] {
        auto bottles = nlohmann::json::parse(
            *engine::Files::ReadAll(engine::AssetDatabase::Root() / "config/DestructibleObjectsConfig.json"));
        bottles["_damageFormula"] = "100000";
        return bottles.dump();
    }());
    GivenBoardProfile({0});
    BootIntoGame();
    const auto opened = Chest::onOpened.Count();
    const auto rewarded = DestructionReward::onRewarded.Count();
    const auto ended = EndLevelHandler::onLevelEnded.Count();
    PressStart();
    PlayToOutcome();
    App().Tap(ScreenOfElement("Try Again Button"));
    AwaitBoard();
    EXPECT_EQ(Chest::onOpened.Count(), opened);
    EXPECT_EQ(DestructionReward::onRewarded.Count(), rewarded);
    EXPECT_EQ(EndLevelHandler::onLevelEnded.Count(), ended);
    // And the replay's tally starts from nothing.
    EXPECT_EQ(SceneContext().Resolve<LevelRewardManager>().CoinsCount(), 0);
    EXPECT_FALSE(EndHandler().IsWin());
}

TEST_F(GameRunTest, TheWinWindowShownAgainMakesNoSecondRowOfPictures) {
    GivenBoardProfile({1, 1});
    BootIntoGame();
    PressStart();
    PlayToOutcome();
    const std::string name = Shown("WinWindow") ? "WinWindow" : "WinWindowWithBottle";
    engine::SceneObject& window = *App().FindObject(name);
    engine::Transform& balls = *window.GetTransform().Find("Frame/Card/Balls");
    const std::size_t pictures = balls.ChildCount();
    auto& view = SceneContext().Resolve<RewardBallsView>();
    const std::size_t previews = view.Previews().size();
    ASSERT_EQ(pictures, SceneContext().Resolve<LevelRewardManager>().Balls().size());
    window.SetActive(false);
    window.SetActive(true);
    App().Step();
    EXPECT_EQ(balls.ChildCount(), pictures);
    EXPECT_EQ(view.Previews().size(), previews);
}

// The opened chest's lid swings about its hinge: from shut it turns past the configured angle (the ease's
// overshoot) and comes back to rest there, over many frames rather than in one.
TEST_F(GameRunTest, TheOpenedChestsLidSwingsPastItsAngleAndSettles) {
    GivenBoardProfile({1, 1});
    BootIntoGame();
    PressStart();
    Chest* opened = nullptr;
    ASSERT_TRUE(App().StepUntil(
        [&opened] {
            for (Chest* chest : engine::FindObjectsOfType<Chest>())
                if (chest->RewardGiven()) opened = chest;
            return opened != nullptr;
        },
        20.0f));
    const engine::Transform& lid = *opened->GetTransform().Find("Lid");
    const auto& run = engine::AssetDatabase::Get<GameSceneConfig>(GameSceneConfig::kAssetName).GetRun();
    // The lid turns about X only, so the turn's angle is the hinge's opening.
    auto opening = [&lid] { return glm::degrees(glm::angle(lid.LocalRotation())); };
    const float target = std::abs(run.lidOpenAngle);
    std::vector<float> angles;
    const int frames = static_cast<int>(std::ceil((run.lidOpenDuration + 0.2f) / App().Dt()));
    for (int frame = 0; frame < frames; ++frame) {
        angles.push_back(opening());
        App().Step();
    }
    EXPECT_LT(angles.front(), target * 0.25f) << "shut, or nearly, as the ball touches it";
    const auto widest = std::max_element(angles.begin(), angles.end());
    EXPECT_GT(*widest, target + 2.0f) << "it swings past its angle";
    EXPECT_GT(widest - angles.begin(), 5) << "over frames, not at once";
    EXPECT_LT(widest - angles.begin(), frames - 5) << "and comes back";
    int rising = 0;
    for (auto a = angles.begin(); a + 1 <= widest; ++a)
        rising += a[1] > a[0] ? 1 : 0;
    EXPECT_EQ(rising, widest - angles.begin()) << "opening all the way to the widest";
    EXPECT_NEAR(angles.back(), target, 0.5f) << "and rests at its angle";
}

// The win fills its moments: during the wait the reward ball rises out of the opened chest; once the win
// window stands, confetti is thrown up and falls away, and coins fly one by one from the card into the coin
// counter, which pops as they land.
TEST_F(GameRunTest, TheRewardBallRisesFromItsChestAndTheWinThrowsConfettiAndCoinsToTheCounter) {
    GivenBoardProfile({1, 1});
    BootIntoGame();
    PressStart();
    Chest* opened = nullptr;
    ASSERT_TRUE(App().StepUntil(
        [&opened] {
            for (Chest* chest : engine::FindObjectsOfType<Chest>())
                if (chest->GetConfig().ballParent->GetObject().ActiveSelf()) opened = chest;
            return opened != nullptr;
        },
        20.0f));
    ASSERT_FALSE(EndHandler().IsEnded()) << "the reward shows during the wait";
    engine::Transform& ball = *opened->GetConfig().ballParent;
    std::vector<float> heights;
    for (int frame = 0; frame < 30; ++frame) {
        heights.push_back(ball.LocalPosition().y);
        App().Step();
    }
    const auto& run = engine::AssetDatabase::Get<GameSceneConfig>(GameSceneConfig::kAssetName).GetRun();
    EXPECT_LT(heights.front(), heights[10]) << "it rises";
    App().StepSeconds(run.rewardBallRiseDuration);
    const float boxTop = opened->GetTransform().Find("Box")->LocalScale().y;
    EXPECT_NEAR(ball.LocalPosition().y, boxTop + run.rewardBallRise, 0.01f) << "and stands above the box";

    ASSERT_TRUE(App().StepUntil([] { return EndHandler().IsEnded(); }, 5.0f));
    App().Step();
    const std::string name = Shown("WinWindow") ? "WinWindow" : "WinWindowWithBottle";
    ASSERT_TRUE(Shown(name));
    engine::SceneObject& window = *App().FindObject(name);
    const auto& confetti = *window.GetComponent<ConfettiBurst>();
    const auto& coins = *window.GetComponent<CoinsToCounter>();
    EXPECT_TRUE(confetti.Pieces().empty()) << "thrown once the card is growing in, not before";
    ASSERT_TRUE(
        App().StepUntil([&confetti] { return !confetti.Pieces().empty(); }, run.winWindow.openDuration));
    ASSERT_EQ(static_cast<int>(confetti.Pieces().size()), confetti.GetConfig().count);
    auto meanHeight = [&confetti] {
        float sum = 0;
        for (const auto& piece : confetti.Pieces())
            sum += piece.position.y;
        return sum / static_cast<float>(confetti.Pieces().size());
    };
    const float thrown = meanHeight();
    App().StepSeconds(0.2f);
    const float up = meanHeight();
    EXPECT_GT(up, thrown) << "thrown up";

    // Each coin in the air closes on the counter frame by frame; every one lands, and the counter pops.
    engine::SceneObject& counter = *App().FindObject("Coin Counter");
    const engine::Vec2 target = counter.GetComponent<engine::ui::RectTransform>()->WorldRect().Center();
    ASSERT_TRUE(App().StepUntil([&coins] { return !coins.Flying().empty(); }, 1.0f))
        << "coins leave the card";
    engine::ui::RectTransform* first = coins.Flying().front();
    float distance = glm::length(engine::Vec2(first->GetTransform().Position()) - target);
    float biggest = 1;
    float last = up;
    for (int frame = 0; frame < 200 && coins.Arrived() < coins.GetConfig().count; ++frame) {
        App().Step();
        biggest = std::max(biggest, counter.GetTransform().LocalScale().x);
        if (!confetti.Pieces().empty()) last = meanHeight();
        if (!coins.Flying().empty() && coins.Flying().front() == first) {
            const float now = glm::length(engine::Vec2(first->GetTransform().Position()) - target);
            EXPECT_LT(now, distance) << "frame " << frame;
            distance = now;
        }
    }
    EXPECT_EQ(coins.Arrived(), coins.GetConfig().count);
    EXPECT_TRUE(coins.Flying().empty());
    EXPECT_GT(biggest, 1.01f) << "the counter pops as the coins land";
    EXPECT_LT(last, up - 100) << "the confetti falls meanwhile";

    App().StepSeconds(confetti.GetConfig().lifetime);
    EXPECT_TRUE(confetti.Pieces().empty()) << "gone after its life";
    EXPECT_EQ(App().FindObject("Confetti 0"), nullptr);
}

TEST_F(GameRunTest, AChestOpenedOnAFullBoardStillShowsAndCountsItsReward) {
    const auto& cells = engine::AssetDatabase::Get<CellsConfig>("CellsConfig");
    GivenBoardProfile(std::vector<int>(static_cast<std::size_t>(cells.Columns() * cells.GetRowsCount()), 0));
    BootIntoGame();
    const auto before = merge_test::SavedLevels();
    PressStart();
    PlayToOutcome();
    EXPECT_EQ(GameSaver::Save().LevelProgress.Index, 1) << "won";
    EXPECT_FALSE(SceneContext().Resolve<LevelRewardManager>().Balls().empty()) << "counted";
    EXPECT_EQ(merge_test::SavedLevels(), before) << "the full board receives nothing";
    int shown = 0;
    for (Chest* chest : engine::FindObjectsOfType<Chest>())
        if (chest->RewardGiven()) shown += chest->GetConfig().ballParent->GetObject().ActiveSelf() ? 1 : 0;
    EXPECT_GE(shown, 1) << "the reward ball shows in its chest";
}

// Every reward ball a full board could not take is kept: shown in its chest and the win window, counted,
// waiting in the profile file, and on the board in the first cells that the next level's merge and sale
// free, each placement in the file with the drop that made room.
TEST_F(GameRunTest, RewardBallsWonOnAFullBoardTakeTheCellsThatFreeUpInTheNextLevel) {
    const auto& cells = engine::AssetDatabase::Get<CellsConfig>("CellsConfig");
    const int count = cells.Columns() * cells.GetRowsCount();
    GivenBoardProfile(std::vector<int>(static_cast<std::size_t>(count), 0));
    BootIntoGame();
    PressStart();
    PlayToOutcome();
    ASSERT_EQ(GameSaver::Save().LevelProgress.Index, 1) << "won";
    std::vector<int> won = SceneContext().Resolve<LevelRewardManager>().Balls();
    ASSERT_FALSE(won.empty());
    std::vector<int> pending = GameSaver::Save().PendingRewardBalls;
    auto sorted = [](std::vector<int> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    EXPECT_EQ(sorted(pending), sorted(won)) << "every reward shown as won waits for a cell";
    ASSERT_TRUE(FileProfile().has_value());
    EXPECT_EQ(FileProfile()->PendingRewardBalls, pending) << "in the file";

    PressNextAndAwaitTheNextBoard();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(static_cast<int>(board->Cells().size()), count) << "the next level's board is as full";
    EXPECT_EQ(GameSaver::Save().PendingRewardBalls, pending) << "no cell yet";

    // A merge frees the dragged ball's cell, a sale the sold ball's.
    DragItem(0, 1);
    ASSERT_NE(CellAt(0).Item(), nullptr);
    EXPECT_EQ(CellAt(0).Item()->Info().Level, pending.front())
        << "the oldest reward in the merged ball's cell";
    pending.erase(pending.begin());
    EXPECT_EQ(FileProfile()->InventoryItems.at(0).Level, CellAt(0).Item()->Info().Level);
    EXPECT_EQ(FileProfile()->PendingRewardBalls, pending);
    ASSERT_FALSE(pending.empty()) << "every lane's chest opened: more than one reward";
    Drag(ScreenOfItem(2), ScreenOf(App().FindObject("Sell Area")->GetTransform().Position()));
    ASSERT_NE(CellAt(2).Item(), nullptr);
    EXPECT_EQ(CellAt(2).Item()->Info().Level, pending.front()) << "the next reward in the sold ball's cell";
    pending.erase(pending.begin());
    EXPECT_EQ(FileProfile()->InventoryItems.at(2).Level, CellAt(2).Item()->Info().Level);
    EXPECT_EQ(FileProfile()->PendingRewardBalls, pending);
}

struct FollowCase {
    const char* name;
    FollowType type;
};

class FollowerTest : public GameRunTest, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(FollowerTest, GlidesAfterTheChosenBallAndSnapsWhenItsSpeedCoversTheFrame) {
    // Three levels roll at three speeds, so first, middle and last differ.
    GivenBoardProfile({0, 5, 11});
    BootIntoGame();
    auto* follower = engine::FindObjectOfType<BallsFollower>();
    ASSERT_NE(follower, nullptr);
    testing_support::Reconfigure<BallsFollower>(*follower, [&](auto& c) {
        c.type = GetParam().type;
        c.followSpeed = 1000; // times a frame is past 1: on its target at once
    });
    PressStart();
    App().StepSeconds(1.2f);
    const auto balls = Manager().Balls();
    ASSERT_EQ(balls.size(), 3u);
    float first = -1e9f, last = 1e9f, sum = 0, lowest = 1e9f;
    for (BallEntity* ball : balls) {
        const engine::Vec3 p = ball->GetTransform().Position();
        first = std::max(first, p.z);
        last = std::min(last, p.z);
        sum += p.z;
        lowest = std::min(lowest, p.y);
    }
    ASSERT_GT(first - last, 1.0f) << "the balls have spread out";
    const float expected = GetParam().type == FollowType::First    ? first
                           : GetParam().type == FollowType::Middle ? sum / 3
                                                                   : last;
    EXPECT_NEAR(follower->GetTransform().Position().z, expected, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Types, FollowerTest,
                         ::testing::Values(FollowCase{"First", FollowType::First},
                                           FollowCase{"Middle", FollowType::Middle},
                                           FollowCase{"Last", FollowType::Last}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

// The rule for quitting between a chest's opening and the level's outcome: the reward ball is the
// player's the moment the chest opens (saved on the board, like the coins of broken bottles), and the level
// stays to be won: a player who leaves then keeps the ball and plays the same lines again.
TEST_F(GameRunTest, QuittingAfterAChestOpensKeepsTheRewardBallAndTheLevelToWin) {
    GivenBoardProfile({1});
    BootIntoGame();
    PressStart();
    bool opened = false;
    Chest::onOpened.Subscribe(EndHandler(), [&] { opened = true; });
    ASSERT_TRUE(App().StepUntil([&] { return opened; }, 20.0f));
    App().Step();
    const auto board = merge_test::SavedLevels();
    ASSERT_GE(board.size(), 2u);
    ASSERT_GE(board[1], 0) << "the reward ball is on the saved board";
    Restart(); // the player quits before the outcome
    EXPECT_EQ(GameSaver::Save().LevelProgress.Index, 0) << "the level is not won";
    EXPECT_TRUE(GameSaver::Save().LevelProgress.GeneratedLevel.has_value())
        << "its lines wait for the replay";
    EXPECT_EQ(merge_test::SavedLevels(), board) << "the reward ball stays";
}

} // namespace

namespace {

// Two balls share a line when they sit in one column of the board, and the higher level rolls faster.
// Catching up with the other must not throw it over its line: once it has landed it rolls on along its
// lane and ends in its chest, wherever on the board each of the two stood.
struct SharedLineCase {
    const char* name;
    int front, back;
};

class SharedLineTest : public GameRunTest, public ::testing::WithParamInterface<SharedLineCase> {};

TEST_P(SharedLineTest, AFasterBallCatchingUpWithAnotherInItsLineStaysOnTheTrack) {
    constexpr int kFast = 6;
    const int columns = engine::AssetDatabase::Get<CellsConfig>("CellsConfig").Columns();
    std::vector<int> levels(static_cast<std::size_t>(columns + 1), -1);
    levels.front() = GetParam().front;
    levels.back() = GetParam().back;
    GivenBoardProfile(levels);
    BootIntoGame();
    PressStart();
    ASSERT_EQ(Manager().Balls().size(), 2u);
    BallEntity* fast = nullptr;
    for (BallEntity* ball : Manager().Balls())
        if (ball->Level() == kFast) fast = ball;
    ASSERT_NE(fast, nullptr);
    const engine::Vec3 start = fast->GetTransform().Position();
    float chestZ = -1e9f;
    for (Chest* chest : engine::FindObjectsOfType<Chest>())
        chestZ = std::max(chestZ, chest->GetTransform().Position().z);
    // Past the drop from its cell, the ball rolls.
    float highest = -1e9f, widest = 0;
    engine::Vec3 last = start;
    ASSERT_TRUE(App().StepUntil(
        [&] {
            if (fast->IsDead()) return true;
            last = fast->GetTransform().Position();
            if (last.z > start.z + 1.0f) highest = std::max(highest, last.y);
            widest = std::max(widest, std::abs(last.x - start.x));
            return false;
        },
        20.0f));
    EXPECT_LT(highest, 1.5f) << "a roll along the lane, never a flight over the line";
    EXPECT_LT(widest, 0.5f) << "it keeps to its lane";
    EXPECT_NEAR(last.z, chestZ, 2.0f) << "it ended at its chest";
    PlayToOutcome();
    EXPECT_EQ(GameSaver::Save().LevelProgress.Index, 1) << "won";
}

INSTANTIATE_TEST_SUITE_P(Rows, SharedLineTest,
                         ::testing::Values(SharedLineCase{"SlowBallInTheFirstRow", 0, 6},
                                           SharedLineCase{"FastBallInTheFirstRow", 6, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
