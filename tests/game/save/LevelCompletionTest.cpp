/*
 * Finishes normal and bonus levels through GameSaver and follows the effects on the counters, the
 * generated lines, the log and the publisher. Both kinds advance Index, while only a bonus level
 * advances BonusIndex. The result is then read back after a restart.
 */
#include <gtest/gtest.h>

#include "engine/services/DesktopPublisherSdk.h"
#include "tests/game/save/SaveTestFixture.h"

TEST_F(SaveTest, CompletingALevelReportsItAdvancesAndDropsTheLines) {
    engine::CaptureLogSink log;
    auto& progress = GameSaver::Save().LevelProgress;
    progress.SetLine(0, {{DestructibleObjectType::Bottle, 0}});
    GameSaver::CompleteLevel();
    EXPECT_EQ(progress.Index, 1);
    EXPECT_EQ(progress.BonusIndex, 0);
    EXPECT_FALSE(progress.GeneratedLevel.has_value());
    // The level reported is the index before the step plus one, so index 0 is logged as 001 and
    // index 5 below as 006.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Level 001 completed."));

    progress.Index = 5;
    progress.SetLine(1, {{DestructibleObjectType::Bottle, 2}});
    GameSaver::CompleteBonusLevel();
    EXPECT_EQ(progress.Index, 6);
    EXPECT_EQ(progress.BonusIndex, 1);
    // Bonus levels do not count towards the number: 6 - 1 = 5.
    EXPECT_EQ(progress.LevelNumber(), 5);
    EXPECT_FALSE(progress.GeneratedLevel.has_value());
    EXPECT_TRUE(progress.CompletedBonusLevels.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Level 006 completed."));

    Restart();
    EXPECT_EQ(GameSaver::Save().LevelProgress.Index, 6);
    EXPECT_EQ(GameSaver::Save().LevelProgress.BonusIndex, 1);
    // Absent lines are written as [] and come back as no lines.
    const auto& lines = GameSaver::Save().LevelProgress.GeneratedLevel;
    EXPECT_TRUE(!lines || lines->empty());
}

TEST_F(SaveTest, SkippingALevelReportsItCompletedWithoutAStart) {
    // The publisher is owned by PlatformServices from the next line on; the raw pointer only reads
    // its sent list.
    auto* publisher = new engine::DesktopPublisherSdk();
    engine::PlatformServices::SetPublisher(std::unique_ptr<engine::IPublisherSdk>(publisher));
    GameSaver::Save().LevelProgress.Index = 2;
    GameSaver::CompleteLevel();
    ASSERT_EQ(publisher->Sent().size(), 1u);
    EXPECT_EQ(publisher->Sent()[0].kind, engine::DesktopPublisherSdk::Kind::Completed);
    EXPECT_EQ(publisher->Sent()[0].levelNumber, 3);
    // Completing a level neither sends a start nor records one.
    EXPECT_TRUE(GameSaver::Save().StartedLevels.empty());
    EXPECT_EQ(GameSaver::Save().LevelProgress.Index, 3);
}
