/*
 * Runs the file helpers and the data directory lookup against the real file system. Files are
 * written under the directory TestApp provides and read back; failures are provoked with real
 * obstacles, and several checks require the error text to name the path. The last test works on
 * process-wide state instead: environment variables and the path set on DataDirectory.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/platform/Files.h"
#include "tests/support/TestApp.h"

using namespace engine;

TEST(Files, AtomicReplaceReadBackAndNoTemporaryLeft) {
    testing_support::TestApp app;
    auto dir = app.DataDir() / "a" / "b";
    ASSERT_TRUE(Files::CreateDirectories(dir));
    auto file = dir / "x.json";
    ASSERT_TRUE(Files::WriteAtomic(file, "first"));
    // Replaces an existing file, going through a temporary one whose name ends in ".new"; the
    // check below looks for that name.
    ASSERT_TRUE(Files::WriteAtomic(file, "second", {".new", true}));
    EXPECT_EQ(*Files::ReadAll(file), "second");
    EXPECT_FALSE(Files::Exists(dir / "x.json.new"));
    // The log does not exist yet, so the first append has to create it.
    ASSERT_TRUE(Files::Append(dir / "log", "a\n"));
    ASSERT_TRUE(Files::Append(dir / "log", "b\n"));
    EXPECT_EQ(*Files::ReadAll(dir / "log"), "a\nb\n");
}

TEST(Files, FailuresAreReportedWithThePath) {
    testing_support::TestApp app;
    auto missing = Files::ReadAll(app.DataDir() / "nope.txt");
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.error().find("nope.txt"), std::string::npos);

    if (geteuid() != 0) { // root ignores directory permissions
        auto ro = app.DataDir() / "ro";
        ASSERT_TRUE(Files::CreateDirectories(ro));
        ASSERT_TRUE(Files::WriteAtomic(ro / "keep", "old"));
        // Without write permission on the directory no file can be created or renamed in it, even
        // though "keep" itself stays writable.
        chmod(ro.c_str(), 0555);
        Status st = Files::WriteAtomic(ro / "keep", "new");
        // Restored before the checks, so the directory can be cleaned up whatever they find.
        chmod(ro.c_str(), 0755);
        EXPECT_FALSE(st);
        EXPECT_NE(st.error().find("keep"), std::string::npos);
        EXPECT_EQ(*Files::ReadAll(ro / "keep"), "old");
    }
    // A file where a directory should be.
    ASSERT_TRUE(Files::WriteAtomic(app.DataDir() / "plain", "x"));
    EXPECT_FALSE(Files::CreateDirectories(app.DataDir() / "plain" / "sub"));
    // WriteAtomic does not create missing parent directories.
    EXPECT_FALSE(Files::WriteAtomic(app.DataDir() / "no" / "such" / "dir" / "f", "x"));
}

TEST(Files, PrepareWritableDirectoryCreatesItOrSaysWhyNot) {
    testing_support::TestApp app;
    const auto fresh = app.DataDir() / "new" / "data";
    ASSERT_TRUE(Files::PrepareWritableDirectory(fresh));
    EXPECT_TRUE(std::filesystem::is_directory(fresh));
    EXPECT_TRUE(std::filesystem::is_empty(fresh)) << "the write check leaves nothing behind";
    ASSERT_TRUE(Files::WriteAtomic(app.DataDir() / "plain", "a file"));
    struct Case {
        std::filesystem::path dir;
        const char* reason;
    } cases[] = {
        {app.DataDir() / "plain", "is not a directory"},
        {app.DataDir() / "plain" / "below", "cannot create directory"},
        // Exists and is a directory, but no file can be made there, not even by root.
        {"/proc/self", "cannot write into /proc/self"},
    };
    for (const auto& c : cases) {
        auto st = Files::PrepareWritableDirectory(c.dir);
        ASSERT_FALSE(st) << c.dir;
        EXPECT_NE(st.error().find(c.dir.string()), std::string::npos) << st.error();
        EXPECT_NE(st.error().find(c.reason), std::string::npos) << st.error();
    }
}

TEST(DataDirectory, FlagThenXdgThenHome) {
    // Drops any path set earlier in the process, which would win over the environment.
    DataDirectory::Reset();
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // Copied, because changing the variable may invalidate the pointer getenv returned.
    std::string savedXdg = oldXdg ? oldXdg : "";
    setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
    EXPECT_EQ(DataDirectory::Get(), std::filesystem::path("/tmp/xdg-test/shatterlane"));
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/tmp/home-test", 1);
    // No Reset comes between the changes, so Get has to read the environment afresh instead of
    // keeping its first answer.
    EXPECT_EQ(DataDirectory::Get(), std::filesystem::path("/tmp/home-test/.local/share/shatterlane"));
    DataDirectory::Set("/tmp/explicit");
    EXPECT_EQ(DataDirectory::Get(), std::filesystem::path("/tmp/explicit"));
    DataDirectory::Reset();
    if (oldXdg) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
}
