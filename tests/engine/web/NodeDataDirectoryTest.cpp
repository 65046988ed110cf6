// The data directory under node: pushes to the device coalesced to one per pause, the waiting one made by
// the next push after the pause or by a flush, and the app's writes reaching it.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/platform/Files.h"
#include "engine/web/NodeDataDirectory.h"
#include "tests/support/TestApp.h"

namespace {

using engine::NodeDataDirectory;
using namespace std::chrono_literals;

// Runs the static data directory on a clock the tests move by hand, so a pause passes without
// sleeping. SetUp hands the directory a real folder and a lambda that reads `now`, and each test
// then adds to `now` and counts the pushes a step makes.
class NodeDataDirectoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine::Files::CreateDirectories(app.DataDir() / "Prog"));
        ASSERT_TRUE(engine::Files::WriteAtomic(app.DataDir() / "Prog" / "SData.json", "{}"));
        NodeDataDirectory::Use(app.DataDir(), [this] { return now; });
    }
    // The directory is static and its clock captures this fixture, so it is given an empty path
    // before the fixture is destroyed.
    void TearDown() override { NodeDataDirectory::Use({}); }
    /// Pushes made by `step`.
    template <class F>
    int PushesBy(F step) {
        // The count runs on across tests, so only the difference made by the step means anything.
        const int before = NodeDataDirectory::PushesDone();
        step();
        return NodeDataDirectory::PushesDone() - before;
    }

    testing_support::TestApp app;
    NodeDataDirectory::Clock::time_point now{};
};

TEST_F(NodeDataDirectoryTest, OnePushPerPauseAndTheWaitingOneIsNeverDropped) {
    EXPECT_EQ(PushesBy(NodeDataDirectory::Push), 1) << "the first write is pushed at once";
    now += 300ms;
    EXPECT_EQ(PushesBy([] {
                  NodeDataDirectory::Push();
                  NodeDataDirectory::Push();
              }),
              0)
        << "writes within the pause wait";
    EXPECT_EQ(PushesBy(NodeDataDirectory::Flush), 1) << "a flush makes the waiting push";
    EXPECT_EQ(PushesBy(NodeDataDirectory::Flush), 0) << "and nothing waits after it";

    // The clock now reads 700 ms, but the flush pushed at 300 ms, so only 400 ms of the new pause
    // have passed.
    now += 400ms;
    EXPECT_EQ(PushesBy(NodeDataDirectory::Push), 0) << "the flush's push starts a pause too";
    now += NodeDataDirectory::kPause;
    EXPECT_EQ(PushesBy(NodeDataDirectory::Push), 1)
        << "past the pause, the next write carries the waiting one";
    EXPECT_EQ(PushesBy(NodeDataDirectory::Flush), 0);
}

TEST_F(NodeDataDirectoryTest, TheAppsWritesArePushedThroughTheDataDirectory) {
    EXPECT_EQ(PushesBy(engine::DataDirectory::Persist), 1)
        << "the app made it the data directory's persist step";
    // The clock has not moved since the push above, so the push expected below also needs this
    // call to start without a running pause.
    NodeDataDirectory::Use(app.DataDir() / "not made yet", [this] { return now; });
    EXPECT_EQ(PushesBy(NodeDataDirectory::Push), 1)
        << "a folder not made yet is nothing to flush, not a failure";
}

} // namespace
