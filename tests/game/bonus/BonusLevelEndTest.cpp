// The end of the bonus level, which cannot be lost: once every launch is used and every launched ball has
// ended, or once every bottle is broken, the level completes after the delay (the level and the bonus level
// counters both move on, analytics hears of it) and the next level is a normal one of the same difficulty.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/FindObjects.h"
#include "engine/platform/Files.h"
#include "engine/ui/RectTransform.h"
#include "game/bonus/EndBonusLevelHandler.h"
#include "game/catalogues/LevelsContainer.h"
#include "game/navigation/NextLevelButton.h"
#include "game/run/DestructibleObject.h"
#include "tests/game/bonus/BonusSceneFixture.h"

using bonus_test::BonusSceneTest;

namespace {

class BonusLevelEndTest : public BonusSceneTest {
protected:
    /// The player has finished five normal levels: the sixth, by the default schedule, is a bonus level.
    void SetUp() override {
        BonusSceneTest::SetUp();
        auto& progress = GameSaver::Save().LevelProgress;
        progress.Index = 5;
        progress.BonusIndex = 0;
        GameSaver::SaveChanged();
    }
    bool Completed() {
        auto* handler = engine::FindObjectOfType<EndBonusLevelHandler>();
        return handler && handler->IsCompleted();
    }
    bool AnyBallRolling() const {
        return std::any_of(launched.begin(), launched.end(), [](auto& b) { return b && !b->IsDead(); });
    }
    std::string Analytics() const {
        auto text = engine::Files::ReadAll(DataDir() / "analytics.jsonl");
        return text ? *text : std::string();
    }
    float Delay() const { return Config().GetEnd().delay; }
};

TEST_F(BonusLevelEndTest, TheLastBallsEndCompletesItAndTheNextLevelIsANormalOneOfTheSameDifficulty) {
    auto& levels = engine::AssetDatabase::Get<LevelsContainer>("LevelsContainer");
    ASSERT_TRUE(levels.CanPlayBonusLevel());
    const float lineHealth = levels.GetLineHealth();
    const LevelData* levelConfig = &levels.GetLevelConfig();
    LoadBonus();
    EXPECT_NE(Analytics().find(R"("status":"start","progression01":"006")"), std::string::npos);

    for (float x : {-3.0f, -1.0f, 1.0f, 3.0f})
        Launch(x, x);
    ASSERT_EQ(launched.size(), 4u);
    ASSERT_TRUE(AnyBallRolling()) << "the last ball is still on its way";
    App().StepSeconds(0.2f);
    EXPECT_FALSE(Completed()) << "it waits for the rolling balls";
    ASSERT_TRUE(App().StepUntil([&] { return !AnyBallRolling(); }, 30.0f)) << "every ball ends";
    App().StepSeconds(Delay() * 0.5f);
    EXPECT_FALSE(Completed()) << "the delay first";
    EXPECT_EQ(GameSaver::Save().LevelProgress.Index, 5);

    ASSERT_TRUE(App().StepUntil([&] { return Completed(); }, Delay() + 1.0f));
    EXPECT_EQ(GameSaver::Save().LevelProgress.Index, 6) << "completed before the window shows";
    // The win window's next-level button, pressed where it shows, leads on.
    NextLevelButton* next = nullptr;
    ASSERT_TRUE(App().StepUntil(
        [&] { return (next = engine::FindObjectOfType<NextLevelButton>()) != nullptr; }, 2.0f))
        << "the win window opens";
    App().StepSeconds(1.0f);
    const engine::Rect button = next->GetObject().GetComponent<engine::ui::RectTransform>()->WorldRect();
    App().Tap({button.x + button.width * 0.5f, button.y + button.height * 0.5f});
    ASSERT_TRUE(App().StepUntil(
        [&] { return engine::SceneManager::GetActiveScene().Path() == GameScenes::Game; }, 3.0f))
        << "the next level is a normal one";
    const auto& progress = GameSaver::Save().LevelProgress;
    EXPECT_EQ(progress.Index, 6);
    EXPECT_EQ(progress.BonusIndex, 1);
    EXPECT_EQ(progress.LevelNumber(), 5) << "a bonus level is no normal level";
    EXPECT_FALSE(levels.CanPlayBonusLevel());
    EXPECT_FLOAT_EQ(levels.GetLineHealth(), lineHealth);
    EXPECT_EQ(&levels.GetLevelConfig(), levelConfig);
    EXPECT_NE(Analytics().find(R"("status":"complete","progression01":"006")"), std::string::npos);
}

TEST_F(BonusLevelEndTest, EveryBottleBrokenBeforeTheLastLaunchCompletesItWithLaunchesLeft) {
    LoadBonus();
    Launch(0, 0);
    auto objects = engine::FindObjectsOfType<DestructibleObject>();
    ASSERT_GE(objects.size(), 20u) << "a wide field of bottles";
    for (DestructibleObject* object : objects) {
        float returned = 0;
        object->TryDestruct(object->GetTransform().Position(), 0, 0, 1e9f, returned);
    }
    const int launchesLeft = manager->AttemptsLeft();
    ASSERT_TRUE(App().StepUntil([&] { return GameSaver::Save().LevelProgress.Index == 6; }, Delay() + 1.0f));
    EXPECT_EQ(launchesLeft, 3);
    EXPECT_EQ(GameSaver::Save().LevelProgress.BonusIndex, 1);
}

} // namespace
