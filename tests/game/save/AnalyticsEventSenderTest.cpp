/*
 * Sends level events through AnalyticsEventSender and compares what reaches the analytics service,
 * the publisher service, the log and the saved profile. The fixture installs a recorder that turns
 * analytics events into short texts and a desktop publisher whose sent list is turned into text on
 * demand. The restart test installs both again before it sends more, so it sees only events of the
 * second run. The last test drops the recorder and reads the file that the desktop analytics
 * writes.
 */
#include <gtest/gtest.h>

#include "engine/services/DesktopAnalyticsSdk.h"
#include "engine/services/DesktopPublisherSdk.h"
#include "game/save/AnalyticsEventSender.h"
#include "tests/game/save/SaveTestFixture.h"

namespace {
struct RecordingAnalytics : engine::IAnalyticsSdk {
    std::vector<std::string>* out;
    explicit RecordingAnalytics(std::vector<std::string>* o) : out(o) {}
    void ProgressionEvent(engine::ProgressionStatus status, const std::string& level) override {
        // The status word and the level name are joined, so a failure of level 3 is recorded as
        // "fail 003".
        out->push_back(std::string(engine::DesktopAnalyticsSdk::StatusName(status)) + " " + level);
    }
};

class AnalyticsTest : public SaveTest {
protected:
    void Install() {
        // PlatformServices becomes the owner on the next line; this raw pointer is kept to read
        // the sent list and is valid only while that publisher exists.
        publisher = new engine::DesktopPublisherSdk();
        engine::PlatformServices::SetPublisher(std::unique_ptr<engine::IPublisherSdk>(publisher));
        engine::PlatformServices::SetAnalytics(std::make_unique<RecordingAnalytics>(&events));
    }
    void SetUp() override {
        SaveTest::SetUp();
        Install();
    }
    std::vector<std::string> PublisherLog() const {
        // Indexed by the numeric value of the notification's kind, so the order here must follow
        // that enum.
        static const char* names[] = {"started", "completed", "failed"};
        std::vector<std::string> out;
        for (auto& n : publisher->Sent())
            out.push_back(std::string(names[static_cast<int>(n.kind)]) + " " + std::to_string(n.levelNumber) +
                          (n.custom.empty() ? "" : " custom"));
        return out;
    }
    engine::DesktopPublisherSdk* publisher = nullptr;
    std::vector<std::string> events;
};
} // namespace

TEST(AnalyticsLevelName, IsZeroPaddedToThreeDigits) {
    for (auto [level, name] :
         {std::pair{1, "001"}, {42, "042"}, {999, "999"}, {1000, "1000"}, {1234, "1234"}})
        EXPECT_EQ(AnalyticsEventSender::GetLevelName(level), name);
}

TEST_F(AnalyticsTest, LosingTwiceThenWinningSendsOneStart) {
    engine::CaptureLogSink log;
    // Three attempts at one level: three start calls, a failure after the first two, then the win.
    // Only the first start may get through.
    for (int attempt = 0; attempt < 3; ++attempt) {
        AnalyticsEventSender::SendLevelStarted(3);
        if (attempt < 2) AnalyticsEventSender::SendLevelFailed(3);
    }
    AnalyticsEventSender::SendLevelCompleted(3);
    EXPECT_EQ(events, (std::vector<std::string>{"start 003", "fail 003", "fail 003", "complete 003"}));
    EXPECT_EQ(PublisherLog(), (std::vector<std::string>{"started 3", "failed 3", "failed 3", "completed 3"}));
    std::vector<std::string> lines;
    // Other log lines are skipped, so unrelated messages cannot upset the exact comparison below.
    for (auto& e : log.Entries())
        if (e.message.find("Analytics:") != std::string::npos) lines.push_back(e.message);
    EXPECT_EQ(lines, (std::vector<std::string>{"<color=#2AEC3A>Analytics:</color> Level 003 started.",
                                               "<color=#2AEC3A>Analytics:</color> Level 003 failed.",
                                               "<color=#2AEC3A>Analytics:</color> Level 003 failed.",
                                               "<color=#2AEC3A>Analytics:</color> Level 003 completed."}));
    // The number is remembered once although the start was requested three times.
    EXPECT_EQ(GameSaver::Save().StartedLevels, std::vector<int>{3});
}

TEST_F(AnalyticsTest, StartIsSentOncePerLevelNumberAcrossARestart) {
    AnalyticsEventSender::SendLevelStarted(5);
    ASSERT_EQ(events, std::vector<std::string>{"start 005"});
    Restart();
    // The vector belongs to the fixture and keeps its entries over the restart, so it is emptied
    // to leave only later events.
    events.clear();
    Install();
    AnalyticsEventSender::SendLevelStarted(5);
    AnalyticsEventSender::SendLevelStarted(6);
    // Level 5 is held back because its number came back with the saved profile; level 6 is new and
    // goes out.
    EXPECT_EQ(events, (std::vector<std::string>{"start 006"}));
    EXPECT_TRUE(AnalyticsEventSender::IsLevelStarted(5));
    EXPECT_FALSE(AnalyticsEventSender::IsLevelStarted(7));
    EXPECT_EQ(GameSaver::Save().StartedLevels, (std::vector<int>{5, 6}));
}

TEST_F(AnalyticsTest, DesktopAnalyticsWritesTheJsonLinesFile) {
    // With no analytics object set, events go to the desktop analytics, which writes into the data
    // directory.
    engine::PlatformServices::SetAnalytics(nullptr);
    AnalyticsEventSender::SendLevelStarted(1000);
    AnalyticsEventSender::SendLevelFailed(1000);
    auto text = engine::Files::ReadAll(DataDir() / "analytics.jsonl");
    ASSERT_TRUE(text);
    EXPECT_NE(text->find(R"("status":"start","progression01":"1000")"), std::string::npos);
    EXPECT_NE(text->find(R"("status":"fail","progression01":"1000")"), std::string::npos);
}
