/*
 * Checks that a data directory has one lock holder at a time, that the lock goes away with its
 * holder, and that a symbolic link is not accepted as the lock file. The lock file carries the
 * holder's process id, which a refused caller finds in its error. ChildHolding() supplies a holder
 * in a second process, which a test can kill without any clean-up running there.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/DataDirectoryLock.h"
#include "engine/platform/Files.h"
#include "tests/support/BrowserBuildSkip.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {
// A child process that takes the lock, tells the parent, and waits to be killed.
pid_t ChildHolding(const std::filesystem::path& dir) {
    int ready[2];
    if (::pipe(ready) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ready[0]);
        // `lock` stays in scope because the loop below does not end, so the child holds it until
        // it is killed.
        auto lock = DataDirectoryLock::Acquire(dir);
        const char byte = lock ? 'y' : 'n';
        // _exit skips the exit handlers and stream flushing that the child inherited from the test
        // process.
        if (::write(ready[1], &byte, 1) != 1) ::_exit(2);
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char byte = 0;
    // The parent has closed its own write end, so a child that dies early gives end of file here
    // instead of a read that blocks. A failed fork ends the same way and returns -1.
    const bool held = ::read(ready[0], &byte, 1) == 1 && byte == 'y';
    ::close(ready[0]);
    return held ? child : -1;
}
} // namespace

TEST(DataDirectoryLock, ASecondHolderIsRefusedWithTheFirstOnesPidUntilItLetsGo) {
    SKIP_IN_BROWSER_BUILD("file locks (a page is one process)");
    testing_support::TestApp app;
    const std::string self = "process " + std::to_string(::getpid());
    {
        auto first = DataDirectoryLock::Acquire(app.DataDir());
        ASSERT_TRUE(first) << first.error();
        EXPECT_EQ(*Files::ReadAll(DataDirectoryLock::PathIn(app.DataDir())),
                  std::to_string(::getpid()) + "\n");
        auto second = DataDirectoryLock::Acquire(app.DataDir());
        ASSERT_FALSE(second) << "a lock is one per open file, so even this process cannot take it twice";
        EXPECT_NE(second.error().find("is in use by " + self), std::string::npos) << second.error();
        EXPECT_NE(second.error().find(app.DataDir().string()), std::string::npos) << second.error();
    }
    EXPECT_TRUE(DataDirectoryLock::Acquire(app.DataDir())) << "released with its holder";
}

TEST(DataDirectoryLock, AKilledHolderLeavesNoStaleLock) {
    SKIP_IN_BROWSER_BUILD("fork");
    testing_support::TestApp app;
    const pid_t child = ChildHolding(app.DataDir());
    ASSERT_GT(child, 0);
    auto refused = DataDirectoryLock::Acquire(app.DataDir());
    EXPECT_FALSE(refused);
    EXPECT_NE(refused.error().find("in use by process " + std::to_string(child)), std::string::npos)
        << refused.error();
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // waitpid has returned, so the child is gone and the kernel has closed its files. Without that
    // wait this call could run before the lock was released.
    auto taken = DataDirectoryLock::Acquire(app.DataDir());
    EXPECT_TRUE(taken) << taken.error();
}

TEST(DataDirectoryLock, ASymlinkInPlaceOfTheLockFileIsNotFollowed) {
    testing_support::TestApp app;
    const auto outside = app.DataDir() / "outside";
    // The link dangles: opening it for creation and following it would make `outside`, which the
    // last check looks for.
    std::filesystem::create_symlink(outside, DataDirectoryLock::PathIn(app.DataDir()));
    auto lock = DataDirectoryLock::Acquire(app.DataDir());
    ASSERT_FALSE(lock);
    EXPECT_NE(lock.error().find("is a symbolic link"), std::string::npos) << lock.error();
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(outside)));
}
