/*
 * Runs the desktop publisher and analytics SDKs against a test app's frames and data directory.
 * The publisher tests follow the ready signal, which needs a frame to pass, and the bounded list
 * of level notifications. The analytics tests write events to analytics.jsonl and read the file
 * back, then put a directory, links, a FIFO or a size limit in the way. In those cases an event
 * may be lost, but it has to be reported as an error and leave both the file's whole lines and any
 * link target untouched.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/services/DesktopAnalyticsSdk.h"
#include "engine/services/DesktopPublisherSdk.h"
#include "tests/support/BrowserBuildSkip.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/HostileTargets.h"
#include "tests/support/TestApp.h"

TEST(DesktopPublisherSdk, IsReadyOnTheNextFrameNotInsideTheCall) {
    testing_support::TestApp app;
    app.LoadEmptyScene();
    engine::DesktopPublisherSdk sdk;
    int ready = 0;
    sdk.OnReady().SubscribeUnowned([&ready] { ++ready; });
    sdk.Initialize();
    EXPECT_EQ(ready, 0);
    EXPECT_FALSE(sdk.IsReady());
    app.Step();
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(sdk.IsReady());
    // Further frames must not raise the signal again.
    app.Step(5);
    EXPECT_EQ(ready, 1);
}

TEST(DesktopPublisherSdk, ReplacedBeforeItAnswersStaysSilent) {
    testing_support::TestApp app;
    app.LoadEmptyScene();
    int ready = 0;
    {
        // The inner scope destroys the SDK while its answer is still pending; an answer that
        // reached back into it would use a dead object.
        engine::DesktopPublisherSdk sdk;
        sdk.OnReady().SubscribeUnowned([&ready] { ++ready; });
        sdk.Initialize();
    }
    app.Step(2);
    EXPECT_EQ(ready, 0);
}

TEST(DesktopPublisherSdk, RecordsLevelNotifications) {
    engine::DesktopPublisherSdk sdk;
    bool done = false;
    // A null callback is accepted, here and for a completed level.
    sdk.LevelStarted(3, nullptr, "");
    sdk.LevelFailed(
        3, [&done] { done = true; }, "x");
    sdk.LevelCompleted(4, nullptr, "");
    ASSERT_EQ(sdk.Sent().size(), 3u);
    EXPECT_EQ(sdk.Sent()[1].kind, engine::DesktopPublisherSdk::Kind::Failed);
    EXPECT_EQ(sdk.Sent()[1].custom, "x");
    EXPECT_EQ(sdk.Sent()[2].levelNumber, 4);
    // No frame is stepped in this test, so the callback has run within the calls above.
    EXPECT_TRUE(done);
}

TEST(DesktopPublisherSdk, KeepsOnlyTheLatestNotifications) {
    // Two or three per level: a long session must not hold every level it ever played.
    engine::DesktopPublisherSdk sdk;
    const int levels = static_cast<int>(engine::DesktopPublisherSdk::kSentLimit) + 25;
    for (int level = 1; level <= levels; ++level)
        sdk.LevelCompleted(level, nullptr, "");
    ASSERT_EQ(sdk.Sent().size(), engine::DesktopPublisherSdk::kSentLimit);
    // With 25 more levels than the limit, numbered from 1, levels 1 to 25 are dropped and 26 is
    // the oldest left.
    EXPECT_EQ(sdk.Sent().front().levelNumber, 26);
    EXPECT_EQ(sdk.Sent().back().levelNumber, levels);
}

TEST(DesktopAnalyticsSdk, AppendsOneJsonLinePerEvent) {
    testing_support::TestApp app;
    engine::DesktopAnalyticsSdk sdk;
    sdk.ProgressionEvent(engine::ProgressionStatus::Start, "001");
    sdk.ProgressionEvent(engine::ProgressionStatus::Fail, "001");
    sdk.ProgressionEvent(engine::ProgressionStatus::Complete, "1000");
    // Read while the SDK is still alive: each event has to be in the file by the time its call
    // returns, not at shutdown.
    auto text = engine::Files::ReadAll(app.DataDir() / "analytics.jsonl");
    ASSERT_TRUE(text);
    std::vector<std::pair<std::string, std::string>> seen;
    std::size_t start = 0;
    for (std::size_t nl; (nl = text->find('\n', start)) != std::string::npos; start = nl + 1) {
        auto line = nlohmann::json::parse(text->substr(start, nl - start));
        EXPECT_EQ(line["event"], "progression");
        seen.emplace_back(line["status"], line["progression01"]);
    }
    // The loop leaves start just after the last newline. For "a\nb" that is 2 while the size is 3,
    // so an unfinished tail shows up here.
    EXPECT_EQ(start, text->size()) << "every line ends with a newline";
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, std::string>>{
                        {"start", "001"}, {"fail", "001"}, {"complete", "1000"}}));
}

TEST(DesktopAnalyticsSdk, UnwritableFileIsReportedNotFatal) {
    testing_support::TestApp app;
    // A directory under the file's name makes opening it for writing fail even for root, which
    // permission bits would not.
    std::filesystem::create_directory(app.DataDir() / "analytics.jsonl");
    engine::CaptureLogSink log;
    engine::DesktopAnalyticsSdk().ProgressionEvent(engine::ProgressionStatus::Start, "002");
    EXPECT_TRUE(log.ContainsError("Analytics event not recorded"));
}

TEST(DesktopAnalyticsSdk, ALinkOrFifoInPlaceOfTheFileIsNeitherFollowedNorWaitedOn) {
    testing_support::TestApp app;
    const auto scratch = app.DataDir() / "scratch";
    std::filesystem::create_directory(scratch);
    const testing_support::HostileTargets targets(scratch);
    // Taken before any event is sent and compared at the end, so a write through one of the links
    // would show.
    const std::string before = targets.Fingerprint();
    for (const auto& t : targets.All()) {
        // Removes the link from the previous round and not what it points to; with nothing there
        // it just returns false.
        std::filesystem::remove(app.DataDir() / "analytics.jsonl");
        std::filesystem::create_symlink(t.path, app.DataDir() / "analytics.jsonl");
        // A new sink each round, so the error from an earlier target cannot pass for this one's.
        engine::CaptureLogSink log;
        engine::DesktopAnalyticsSdk().ProgressionEvent(engine::ProgressionStatus::Start, "003");
        EXPECT_TRUE(log.ContainsError("analytics.jsonl is a symbolic link, not a regular file")) << t.what;
    }
    // The last link has to go, or mkfifo would fail because the name is taken and the FIFO part
    // would be passed over.
    std::filesystem::remove(app.DataDir() / "analytics.jsonl");
    // no reader: an open for writing would wait (node's file system, under the browser build, makes none)
    const auto fifo = app.DataDir() / "analytics.jsonl";
    if (::mkfifo(fifo.c_str(), 0644) == 0 && testing_support::HostileTargets::Is(fifo, S_IFIFO)) {
        engine::CaptureLogSink log;
        engine::DesktopAnalyticsSdk().ProgressionEvent(engine::ProgressionStatus::Start, "004");
        EXPECT_TRUE(log.ContainsError("analytics.jsonl is a FIFO, not a regular file"));
    }
    EXPECT_EQ(targets.Fingerprint(), before);
}

TEST(DesktopAnalyticsSdk, AFullDiskLeavesWholeLinesOnly) {
    SKIP_IN_BROWSER_BUILD("size limit on writes (RLIMIT_FSIZE)");
    testing_support::TestApp app;
    const auto path = app.DataDir() / "analytics.jsonl";
    engine::DesktopAnalyticsSdk sdk;
    sdk.ProgressionEvent(engine::ProgressionStatus::Start, "001");
    const auto oneLine = std::filesystem::file_size(path);
    {
        // Room for two and a half lines of the first event's length. If that were 60 bytes, the
        // limit is 150: a "complete" line, 3 longer than "start", ends at 123, and the next would
        // reach 186 and be cut in the middle.
        const testing_support::FileSizeLimit full(oneLine * 2 + oneLine / 2);
        engine::CaptureLogSink log;
        // The first of the four fits; the others meet the limit, and each failure must leave the
        // file ending in a whole line.
        for (int i = 0; i < 4; ++i)
            sdk.ProgressionEvent(engine::ProgressionStatus::Complete, "001");
        EXPECT_TRUE(log.ContainsError("Analytics event not recorded"));
    }
    const auto text = *engine::Files::ReadAll(path);
    EXPECT_TRUE(text.ends_with("\n")) << "no part line: " << text;
    // The start event and the one complete event that fitted.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
    // With exceptions turned off, a broken line comes back as a discarded value and fails the
    // check instead of throwing out of the test.
    for (std::size_t start = 0, nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
        EXPECT_FALSE(nlohmann::json::parse(text.substr(start, nl - start), nullptr, false).is_discarded());
}
