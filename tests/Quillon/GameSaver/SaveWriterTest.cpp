// The writer thread on a file layer of its own: what reaches the "disk", in which order, and what a failing
// disk keeps.

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "Quillon/GameSaver/SaveWriter.h"
#include "tests/support/BrowserBuildSkip.h"

using Quillon::GameSaver::SaveWriter;

namespace {

// A disk in memory: every file's writes in order, a switch that makes writes fail, and a gate that holds the
// next write until it is opened (so a test can submit while a write is in flight).
class FakeDisk {
public:
    // The returned function points back to this disk, so the disk must outlive the writer using
    // it; the tests declare the disk first. A try is counted before the gate and before the
    // failure switch, so the count includes held and failed tries.
    SaveWriter::FileLayer Layer() {
        return [this](const std::filesystem::path& path, const std::string& bytes) {
            std::unique_lock lock(_mutex);
            ++_started;
            // Wakes a test waiting in AwaitStarted. The gate uses the same condition variable, so
            // each side notifies all waiters and each waiter checks its own condition.
            _changed.notify_all();
            // Waiting releases the mutex, so a test can still call the disk's other methods while
            // a write is held here.
            _changed.wait(lock, [this] { return !_gateClosed; });
            // Read after the gate, so a switch changed while a write is held applies to that
            // write.
            if (_failing) return engine::Status::Fail("disk full");
            _writes[path].push_back(bytes);
            return engine::Status::Ok();
        };
    }
    void CloseGate() {
        std::lock_guard lock(_mutex);
        _gateClosed = true;
    }
    void OpenGate() {
        {
            std::lock_guard lock(_mutex);
            _gateClosed = false;
        }
        _changed.notify_all();
    }
    // Counts tries since the disk was made, not since the last call, so a second wait needs a
    // higher number. There is no time limit: a try that does not come leaves the test hanging.
    void AwaitStarted(int n) {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [&] { return _started >= n; });
    }
    void SetFailing(bool failing) {
        std::lock_guard lock(_mutex);
        _failing = failing;
    }
    // Returns a copy made under the lock, so the result stays stable while the writer goes on. A
    // path that was not written gives an empty list.
    std::vector<std::string> Writes(const std::filesystem::path& path) {
        std::lock_guard lock(_mutex);
        return _writes[path];
    }
    int Started() {
        std::lock_guard lock(_mutex);
        return _started;
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    std::map<std::filesystem::path, std::vector<std::string>> _writes;
    bool _gateClosed = false;
    bool _failing = false;
    int _started = 0;
};

using Texts = std::vector<std::string>;

TEST(SaveWriterTest, SnapshotsOfAFileAreWrittenInOrderAndTheNewestReplacesOneNotStarted) {
    SKIP_IN_BROWSER_BUILD("threads (the writer runs inline there)");
    FakeDisk disk;
    SaveWriter writer(disk.Layer());
    // Closed before the first submit; otherwise "1" could be finished, and "2" started, before "3"
    // arrives to replace it.
    disk.CloseGate();
    writer.Submit("a", "1");
    disk.AwaitStarted(1); // "1" is being written
    writer.Submit("a", "2");
    writer.Submit("b", "x");
    writer.Submit("a", "3"); // replaces "2", which never started
    EXPECT_TRUE(writer.Busy());
    // Must come before the flush, which would otherwise wait for a write that is held at the gate.
    disk.OpenGate();
    EXPECT_TRUE(writer.Flush());
    EXPECT_FALSE(writer.Busy());
    EXPECT_EQ(disk.Writes("a"), (Texts{"1", "3"})) << "never an older state after a newer one";
    EXPECT_EQ(disk.Writes("b"), (Texts{"x"})) << "each file keeps its own newest state";
    // The three are "1", "3" and "x". The replaced "2" counts neither as written nor as an
    // outcome.
    EXPECT_EQ(writer.Written(), 3u);
    const auto outcomes = writer.TakeOutcomes();
    ASSERT_EQ(outcomes.size(), 3u);
    for (const auto& outcome : outcomes)
        EXPECT_TRUE(outcome.ok()) << outcome.path;
    EXPECT_TRUE(writer.TakeOutcomes().empty()) << "each outcome is told once";
}

TEST(SaveWriterTest, AFailingDiskKeepsTheSnapshotAndItIsWrittenOnceTheDiskTakesIt) {
    SKIP_IN_BROWSER_BUILD("threads (the writer runs inline there)");
    FakeDisk disk;
    SaveWriter writer(disk.Layer());
    writer.Submit("a", "1");
    ASSERT_TRUE(writer.Flush());
    disk.SetFailing(true);
    writer.Submit("a", "2");
    EXPECT_FALSE(writer.Flush()) << "a flush says that something is not on disk";
    EXPECT_TRUE(writer.Busy()) << "the snapshot waits for another try";
    EXPECT_FALSE(writer.Flush()) << "each flush tries again";
    auto outcomes = writer.TakeOutcomes();
    // One success for "1" and at least one failure for each of the two flushes. The number is a
    // lower bound because the writer may also retry between them.
    ASSERT_GE(outcomes.size(), 3u);
    EXPECT_TRUE(outcomes.front().ok());
    EXPECT_EQ(outcomes.back().error, "disk full");
    EXPECT_EQ(disk.Writes("a"), (Texts{"1"})) << "the previous file stays";

    disk.SetFailing(false);
    EXPECT_TRUE(writer.Flush()) << "no newer change is needed for the kept snapshot to be written";
    EXPECT_EQ(disk.Writes("a"), (Texts{"1", "2"}));
    EXPECT_FALSE(writer.Busy());
}

TEST(SaveWriterTest, ANewerSnapshotReplacesAFailedOneAndTheWriterRetriesWithoutAFlush) {
    SKIP_IN_BROWSER_BUILD("threads (the writer runs inline there)");
    FakeDisk disk;
    SaveWriter writer(disk.Layer());
    disk.SetFailing(true);
    writer.Submit("a", "1");
    // The gate is open, so the layer counts the try and fails it under one hold of the mutex. When
    // this returns, the first try has already been decided as a failure, and switching the disk
    // back on below cannot rescue it.
    disk.AwaitStarted(1);
    writer.Submit("a", "2");
    disk.SetFailing(false);
    // The pause after a failure is short; the writer goes back to the file by itself.
    disk.AwaitStarted(2);
    EXPECT_TRUE(writer.Flush());
    const auto writes = disk.Writes("a");
    ASSERT_FALSE(writes.empty());
    EXPECT_EQ(writes.back(), "2");
    EXPECT_EQ(std::count(writes.begin(), writes.end(), "1"), 0) << "the failed older state is not retried";
}

TEST(SaveWriterTest, EndingTheWriterWritesWhatWaits) {
    SKIP_IN_BROWSER_BUILD("threads (the writer runs inline there)");
    FakeDisk disk;
    {
        SaveWriter writer(disk.Layer());
        disk.CloseGate();
        writer.Submit("a", "1");
        disk.AwaitStarted(1);
        // Submitted while "1" is held at the gate, so it is still waiting when the writer is
        // destroyed. The gate is opened before the scope ends because the destructor waits for the
        // remaining writes.
        writer.Submit("a", "last");
        disk.OpenGate();
    } // as the game quits
    EXPECT_EQ(disk.Writes("a"), (Texts{"1", "last"}));
}

TEST(SaveWriterTest, AFlushWithNothingToWriteReturnsAtOnce) {
    SKIP_IN_BROWSER_BUILD("threads (the writer runs inline there)");
    FakeDisk disk;
    SaveWriter writer(disk.Layer());
    EXPECT_TRUE(writer.Flush());
    // Counts tries and not finished writes, so zero means the layer was not called at all.
    EXPECT_EQ(disk.Started(), 0);
}

// Without threads (the browser build) the same contract holds, with the writes made in the caller's thread.
TEST(SaveWriterTest, InlineTheSubmitWritesAtOnceAndAFailedSnapshotWaitsForTheNextFlush) {
    FakeDisk disk;
    // The mode is chosen explicitly and needs no thread, so this test runs in the browser build
    // too and has no skip.
    SaveWriter writer(disk.Layer(), SaveWriter::Mode::Inline);
    writer.Submit("a", "1");
    EXPECT_EQ(disk.Writes("a"), (Texts{"1"})) << "on disk when Submit returns";
    EXPECT_FALSE(writer.Busy());
    disk.SetFailing(true);
    writer.Submit("a", "2");
    EXPECT_TRUE(writer.Busy());
    EXPECT_FALSE(writer.Flush());
    EXPECT_EQ(disk.Writes("a"), (Texts{"1"})) << "the previous file stays";
    disk.SetFailing(false);
    writer.Submit("b", "x");
    EXPECT_TRUE(writer.Flush());
    EXPECT_EQ(disk.Writes("a"), (Texts{"1", "2"})) << "the kept snapshot, written by the next flush";
    EXPECT_EQ(disk.Writes("b"), (Texts{"x"}));
    const auto outcomes = writer.TakeOutcomes();
    EXPECT_EQ(std::count_if(outcomes.begin(), outcomes.end(), [](const auto& o) { return !o.ok(); }), 2)
        << "one failure for the submit, one for the first flush";
}

TEST(SaveWriterTest, InlineWithAPauseANewerStateWaitsInMemoryAndTheNewestIsWrittenOnceItIsOver) {
    using namespace std::chrono_literals;
    FakeDisk disk;
    SaveWriter writer(disk.Layer(), SaveWriter::Mode::Inline);
    // A clock moved by hand: the writer reads it through the reference, so the pause passes
    // without sleeping. The states fall at 0 ms (written), 100 ms (two waiting), 250 ms (the
    // newest written) and 260 ms (waiting again).
    SaveWriter::Clock::time_point now{};
    writer.SetPause(250ms, [&] { return now; });
    writer.Submit("a", "1");
    EXPECT_EQ(disk.Writes("a"), (Texts{"1"})) << "the first state of a file is written at once";
    now += 100ms;
    writer.Submit("a", "2");
    writer.Submit("a", "3");
    writer.Submit("b", "x");
    // Writes only files whose pause is over. At 100 ms of 250 that leaves out "a", while "b" had
    // no earlier write to wait for.
    writer.WriteDue();
    EXPECT_EQ(disk.Writes("a"), (Texts{"1"})) << "within the pause the newer states wait";
    EXPECT_EQ(disk.Writes("b"), (Texts{"x"})) << "the pause is per file";
    EXPECT_TRUE(writer.Busy());
    // 100 + 150 gives exactly 250 ms since the first write, so a pause counts as over at its full
    // length and not only past it.
    now += 150ms;
    writer.WriteDue();
    EXPECT_EQ(disk.Writes("a"), (Texts{"1", "3"}))
        << "once the pause is over, the newest state, without a submit";
    now += 10ms;
    // Only 10 ms after the write at 250 ms, though 260 ms after the first one: the pause is
    // measured from the latest write of the file.
    writer.Submit("a", "4");
    EXPECT_EQ(disk.Writes("a"), (Texts{"1", "3"})) << "the pause starts again at each write";
    EXPECT_TRUE(writer.Flush());
    EXPECT_EQ(disk.Writes("a"), (Texts{"1", "3", "4"})) << "a flush does not wait for the pause";
    EXPECT_FALSE(writer.Busy());
}

} // namespace
