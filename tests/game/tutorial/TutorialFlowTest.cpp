// The tutorial of the real game scene, played through pointer events at what a new player would touch:
// the buy step (only the buy button's hole takes a tap), the merge step (holes over the two balls, the hand
// miming the drag), the play step (the start button starts the run), each recorded in the profile, and a
// restart after any step resuming at the next one whatever the board and coins look like by then.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/di/Context.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CutoutOverlay.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/catalogues/BallsContainer.h"
#include "game/merge/Cell.h"
#include "game/merge/DraggableObject.h"
#include "game/merge/MergeManager3D.h"
#include "game/run/BallsManager.h"
#include "game/save/Currency.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/game/GameSceneConfig.h"
#include "game/tutorial/HandPointer.h"
#include "game/tutorial/ShadowingComplex.h"
#include "game/tutorial/TutorialController.h"
#include "tests/game/merge/BoardProfile.h"
#include "tests/game/scenes/GameScenesTest.h"
#include "tests/support/TemplateStandIns.h"

using engine::Vec2;
using engine::Vec3;
using Steps = std::vector<TutorialType>;

namespace {

class TutorialFlowTest : public GameScenesTest {
protected:
    /// A new player's first start: booted as the game does, straight into the first level.
    void BootIntoGame() {
        GameScenesTest::BootIntoGame(0.2f);
        if (!HasFatalFailure()) FindTutorial();
    }
    void LoadGame() {
        LoadGameScene(0.2f);
        if (!HasFatalFailure()) FindTutorial();
    }
    void FindTutorial() {
        tutorial = App().Find<TutorialController>();
        ASSERT_NE(tutorial, nullptr);
        shadowing = App().Find<ShadowingComplex>(true);
        hand = App().Find<HandPointer>(true);
        ASSERT_NE(shadowing, nullptr);
        ASSERT_NE(hand, nullptr);
    }

    static Steps Saved() { return GameSaver::Save().CompletedTutorials; }
    static Steps SavedOnDisk() {
        GameSaver::Unload();
        return GameSaver::Save().CompletedTutorials;
    }
    static void GivenSteps(const Steps& done) {
        GameSaver::Save().CompletedTutorials = done;
        GameSaver::SaveChanged();
    }
    int Balls() const { return static_cast<int>(board->OccupiedWithBallAndActiveCells().size()); }
    std::vector<int> Levels() const {
        std::vector<int> out;
        for (Cell* cell : board->OccupiedWithBallAndActiveCells())
            out.push_back(cell->Item()->Info().Level);
        return out;
    }
    static int Coins() { return Currency::GetValue(CurrencyType::Coins); }
    int Price() const {
        return engine::SceneManager::GetActiveScene().GetContext().Resolve<BallsContainer>().GetBuyPrice();
    }
    bool RunStarted() {
        auto* manager = App().Find<BallsManager>();
        return manager && manager->IsStarted();
    }
    Vec2 ScreenOfItem(const Cell& cell) const { return ScreenOf(cell.Item()->GetTransform().Position()); }
    Vec2 BuyButton() { return ScreenOfElement(Config().buyButton); }
    Vec2 StartButton() { return ScreenOfElement(Config().playButton); }
    static const TutorialSceneConfig& Config() {
        return engine::AssetDatabase::Get<GameSceneConfig>(GameSceneConfig::kAssetName).GetTutorial();
    }
    /// Dragged from `from` to `to` and released; flights over.
    void DragTo(Vec2 from, Vec2 to) { Drag(from, to, 1.0f); }
    void Tap(Vec2 p) {
        App().Tap(p);
        App().StepSeconds(0.5f);
    }
    /// Where a tap reaches nothing of the tutorial's: the sky above the board, far from every button.
    static Vec2 Elsewhere() { return {270, 700}; }

    TutorialController* tutorial = nullptr;
    ShadowingComplex* shadowing = nullptr;
    HandPointer* hand = nullptr;
};

} // namespace

TEST_F(TutorialFlowTest, ANewPlayerIsLedThroughBuyingMergingAndStartingARun) {
    BootIntoGame();
    ASSERT_EQ(Balls(), 1) << "a new board holds the starting ball";
    const int price = Price();
    EXPECT_EQ(tutorial->CurrentStep(), TutorialType::Buy);
    EXPECT_EQ(Coins(), price) << "a new player with no coins gets exactly one ball's price";
    EXPECT_TRUE(shadowing->IsShadowing());

    // Only the buy button's hole takes a touch: the ball cannot be dragged, the start button starts nothing.
    App().StepSeconds(Config().buyHoleDelay);
    Cell& start = *board->OccupiedWithBallAndActiveCells().front();
    DragTo(ScreenOfItem(start), Elsewhere());
    Tap(StartButton());
    Tap(Elsewhere());
    EXPECT_EQ(Balls(), 1);
    EXPECT_FALSE(RunStarted());
    EXPECT_EQ(Coins(), price);
    EXPECT_TRUE(Saved().empty());
    EXPECT_TRUE(hand->GetObject().ActiveInHierarchy()) << "the hand points at the buy button";

    Tap(BuyButton());
    EXPECT_EQ(Balls(), 2) << "the tap through the hole bought a ball";
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Saved(), Steps{TutorialType::Buy});

    // The merge step marks both balls; the hand mimes the drag from the first to the second.
    App().StepSeconds(0.3f);
    EXPECT_EQ(tutorial->CurrentStep(), TutorialType::Merge);
    auto [first, second] = tutorial->MarkedCells();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(shadowing->IsShadowing());
    EXPECT_EQ(shadowing->ActiveCutouts().size(), 2u);
    for (Cell* cell : {first, second})
        EXPECT_FALSE(shadowing->IsRaycastLocationValid(ScreenOfItem(*cell))) << "a hole over each ball";
    EXPECT_TRUE(shadowing->IsRaycastLocationValid(Elsewhere()));
    EXPECT_TRUE(shadowing->IsRaycastLocationValid(BuyButton())) << "no more buying until the merge";
    Tap(BuyButton());
    EXPECT_EQ(Balls(), 2);

    DragTo(ScreenOfItem(*first), ScreenOfItem(*second));
    EXPECT_EQ(Levels(), std::vector<int>{1}) << "the drag between the marked cells merged them";
    EXPECT_EQ(Saved(), (Steps{TutorialType::Buy, TutorialType::Merge}));
    EXPECT_FALSE(shadowing->IsShadowing());

    // The play step points at the start button without darkening anything; its tap starts the run.
    App().StepSeconds(0.3f);
    EXPECT_EQ(tutorial->CurrentStep(), TutorialType::Play);
    EXPECT_FALSE(shadowing->IsShadowing());
    ASSERT_TRUE(hand->GetObject().ActiveInHierarchy());
    const Vec3 tip = hand->GetTransform().Position();
    auto* startRect = App().FindObject(Config().playButton)->GetComponent<engine::ui::RectTransform>();
    EXPECT_TRUE(startRect->ContainsWorldPoint({tip.x, tip.y})) << "the fingertip on the start button";
    Tap(StartButton());
    EXPECT_TRUE(RunStarted());
    EXPECT_FALSE(tutorial->CurrentStep().has_value());
    EXPECT_FALSE(hand->GetObject().ActiveInHierarchy());
    EXPECT_EQ(SavedOnDisk(), (Steps{TutorialType::Buy, TutorialType::Merge, TutorialType::Play}))
        << "every step reached the save file";
}

// Quitting after any step and starting again resumes at the first step not recorded.
TEST_F(TutorialFlowTest, ARestartAfterAnyStepResumesAtTheNextOne) {
    const struct {
        const char* after;
        Steps done;
        std::vector<int> board;
        std::optional<TutorialType> resumesAt;
    } cases[] = {
        {"nothing", {}, {0}, TutorialType::Buy},
        {"the purchase", {TutorialType::Buy}, {0, 0}, TutorialType::Merge},
        {"the merge", {TutorialType::Buy, TutorialType::Merge}, {1}, TutorialType::Play},
        {"the whole tutorial",
         {TutorialType::Buy, TutorialType::Merge, TutorialType::Play},
         {1},
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.after);
        merge_test::GivenBoardProfile(c.board, 0, false);
        GivenSteps(c.done);
        FreshProcess();
        LoadGame();
        App().StepSeconds(Config().buyHoleDelay + 0.3f);
        EXPECT_EQ(tutorial->CurrentStep(), c.resumesAt);
        EXPECT_EQ(shadowing->IsShadowing(),
                  c.resumesAt == TutorialType::Buy || c.resumesAt == TutorialType::Merge);
        EXPECT_EQ(hand->GetObject().ActiveInHierarchy(), c.resumesAt.has_value());
        EXPECT_EQ(Saved(), c.done) << "nothing recorded by merely showing a step";
    }
}

// The board rarely looks the way a step expects after a restart: more balls than two, balls of several
// levels, a single ball, coins spent. No such board may leave the player stuck.
TEST_F(TutorialFlowTest, TheBuyStepEndsWithThePurchaseWhateverTheBallCount) {
    merge_test::GivenBoardProfile({0, 1, 2}, 0, false);
    GivenSteps({});
    Currency::SetValue(CurrencyType::Coins, 3);
    LoadGame();
    EXPECT_EQ(Coins(), Price()) << "topped up by the difference";
    App().StepSeconds(Config().buyHoleDelay);
    Tap(BuyButton());
    EXPECT_EQ(Balls(), 4);
    EXPECT_EQ(Saved(), Steps{TutorialType::Buy}) << "a board of four balls ends the step as two did";
}

TEST_F(TutorialFlowTest, TheBuyStepAddsNothingToAPlayerWhoCanAffordTheBall) {
    merge_test::GivenBoardProfile({0}, 0, false);
    GivenSteps({});
    Currency::SetValue(CurrencyType::Coins, 10000);
    LoadGame();
    EXPECT_EQ(tutorial->CurrentStep(), TutorialType::Buy);
    EXPECT_EQ(Coins(), 10000);
}

TEST_F(TutorialFlowTest, TheMergeStepMarksTwoEqualBallsAmongManyAndEndsWithTheirMerge) {
    merge_test::GivenBoardProfile({0, 2, -1, 2, 1}, 0, false);
    GivenSteps({TutorialType::Buy});
    LoadGame();
    App().StepSeconds(0.3f);
    ASSERT_EQ(tutorial->CurrentStep(), TutorialType::Merge);
    auto [first, second] = tutorial->MarkedCells();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(board->GetCellIndex(*first), 1);
    EXPECT_EQ(board->GetCellIndex(*second), 3) << "the first two balls of one level, not the first two balls";
    // The markers lie over the balls' cells: a press there reaches the ball.
    for (Cell* cell : {first, second})
        EXPECT_FALSE(shadowing->IsRaycastLocationValid(ScreenOf(cell->GetTransform().Position())));
    DragTo(ScreenOfItem(*first), ScreenOfItem(*second));
    EXPECT_EQ(Levels(), (std::vector<int>{0, 3, 1}));
    EXPECT_EQ(Saved(), (Steps{TutorialType::Buy, TutorialType::Merge}));
}

// Balls of different levels leave nothing to merge: the step shows nothing (the player may buy or play),
// never marks a cell that does not exist, and marks the pair once there is one.
TEST_F(TutorialFlowTest, AMergeStepWithNoTwoEqualBallsWaitsForThemWithoutCoveringTheScene) {
    for (const std::vector<int>& balls : {std::vector<int>{0, 1}, std::vector<int>{2, 0, 1}}) {
        SCOPED_TRACE(testing::Message() << balls.size() << " ball(s)");
        merge_test::GivenBoardProfile(balls, 0, false);
        Currency::SetValue(CurrencyType::Coins, 10000);
        FreshProcess();
        LoadGame();
        App().StepSeconds(0.3f);
        EXPECT_EQ(tutorial->CurrentStep(), TutorialType::Merge);
        EXPECT_EQ(tutorial->MarkedCells().first, nullptr);
        EXPECT_FALSE(shadowing->IsShadowing());
        EXPECT_FALSE(hand->GetObject().ActiveInHierarchy());

        // The buy button is free to use; the ball it brings is a match for the level-0 ball.
        Tap(BuyButton());
        EXPECT_EQ(Balls(), static_cast<int>(balls.size()) + 1);
        auto [first, second] = tutorial->MarkedCells();
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        EXPECT_TRUE(shadowing->IsShadowing());
        EXPECT_EQ(first->Item()->Info().Level, second->Item()->Info().Level);
        DragTo(ScreenOfItem(*first), ScreenOfItem(*second));
        EXPECT_EQ(Saved(), (Steps{TutorialType::Buy, TutorialType::Play, TutorialType::Merge}));
        EXPECT_FALSE(shadowing->IsShadowing());
    }
}

// A profile resumed at the merge step with fewer than two balls (the bought ball sold in another way, a
// gift not opened yet) has nothing to merge: the step ends at once, is recorded, and the play step's hand
// leads to the start button, whose tap starts the run.
TEST_F(TutorialFlowTest, AMergeStepWithFewerThanTwoBallsEndsAndThePlayStepFollows) {
    const struct {
        const char* name;
        std::vector<int> board;
        int gifts;
    } cases[] = {{"a single ball", {0}, 0}, {"a ball and a gift", {1}, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        merge_test::GivenBoardProfile(c.board, c.gifts, false);
        GivenSteps({TutorialType::Buy});
        FreshProcess();
        LoadGame();
        App().StepSeconds(0.5f);
        EXPECT_EQ(Saved(), (Steps{TutorialType::Buy, TutorialType::Merge}));
        EXPECT_EQ(tutorial->CurrentStep(), TutorialType::Play);
        EXPECT_FALSE(shadowing->IsShadowing()) << "nothing covers the start button";
        ASSERT_TRUE(hand->GetObject().ActiveInHierarchy()) << "the hand shows";
        const Vec3 tip = hand->GetTransform().Position();
        auto* startRect = App().FindObject(Config().playButton)->GetComponent<engine::ui::RectTransform>();
        EXPECT_TRUE(startRect->ContainsWorldPoint({tip.x, tip.y})) << "on the start button";
        Tap(StartButton());
        EXPECT_TRUE(RunStarted());
        EXPECT_EQ(SavedOnDisk(), (Steps{TutorialType::Buy, TutorialType::Merge, TutorialType::Play}));
    }
}

// On an empty board the start button starts nothing and its window stays, so the same button can be
// pressed again: the step's listener goes with the first press and the step is recorded once.
TEST_F(TutorialFlowTest, ThePlayStepListensToTheStartButtonOnlyWhileItRuns) {
    merge_test::GivenBoardProfile({}, 0, false);
    GivenSteps({TutorialType::Buy, TutorialType::Merge});
    LoadGame();
    App().StepSeconds(0.5f);
    engine::SceneObject* object = App().FindObject(Config().playButton);
    ASSERT_NE(object, nullptr);
    auto* start = object->GetComponent<engine::ui::Button>();
    ASSERT_NE(start, nullptr);
    ASSERT_EQ(tutorial->CurrentStep(), TutorialType::Play);
    const std::size_t listening = start->onClick.Count();
    for (int press = 0; press < 3; ++press) {
        SCOPED_TRACE(testing::Message() << "press " << press + 1);
        Tap(StartButton());
        EXPECT_FALSE(RunStarted());
        EXPECT_EQ(Saved(), (Steps{TutorialType::Buy, TutorialType::Merge, TutorialType::Play}));
        EXPECT_EQ(start->onClick.Count(), listening - 1) << "the step's listener went with the step";
    }
}

// The steps' buttons are the ones their windows bind under the configured identifiers, taken when the scene
// is built (before any frame); an identifier nothing binds (a button renamed on one side only) is an error
// then, naming it, and the tutorial shows nothing instead of waiting for ever while the game goes on.
TEST_F(TutorialFlowTest, TheStepsButtonsAreResolvedByIdentifierWhenTheSceneIsBuilt) {
    App().LoadScene(GameScenes::Game);
    FindTutorial();
    ASSERT_FALSE(HasFatalFailure());
    for (const auto& [button, id] : {std::pair{tutorial->GetConfig().buyButton, Config().buyButton},
                                     std::pair{tutorial->GetConfig().playButton, Config().playButton}}) {
        engine::SceneObject* object = App().FindObject(id);
        ASSERT_NE(object, nullptr) << id;
        EXPECT_EQ(button.Get(), object->GetComponent<engine::ui::Button>()) << id;
    }

    struct Case {
        const char* key;
        const char* step;
    };
    for (const Case& c : {Case{"_buyButton", "buy"}, Case{"_playButton", "play"}}) {
        SCOPED_TRACE(c.key);
        auto scene = nlohmann::json::parse(
            std::ifstream(engine::AssetDatabase::Root() / "config/scenes/GameScene.json"));
        scene["_tutorial"][c.key] = "Renamed Button";
        engine::AssetDatabase::LoadFromText<GameSceneConfig>(GameSceneConfig::kAssetName, scene.dump());
        engine::CaptureLogSink log;
        App().LoadScene(GameScenes::Game);
        EXPECT_TRUE(
            log.Contains(engine::LogLevel::Error, "no button is bound under 'Renamed Button' for the " +
                                                      std::string(c.step) + " step"));
        FindTutorial();
        ASSERT_FALSE(HasFatalFailure());
        AwaitBoard(1.5f);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_FALSE(tutorial->CurrentStep().has_value());
        EXPECT_FALSE(shadowing->GetObject().ActiveInHierarchy()) << "nothing covers the scene";
    }
}
