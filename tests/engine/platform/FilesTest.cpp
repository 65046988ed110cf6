/*
 * Checks how files are written, replaced and read, how leftover temporary files are recognised,
 * and how the data directory is chosen. The Files tests work in the data directory of a TestApp
 * and look at both sides of a failure: the error must name the path, and what was on disk must be
 * unchanged. The DataDirectory tests work on process-wide state, the environment and an explicitly
 * set folder, so they start with Reset().
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include <thread>

#include "engine/platform/Files.h"
#include "engine/platform/ReplacingFile.h"
#include "tests/support/BrowserBuildSkip.h"
#include "tests/support/HostileTargets.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TestApp.h"

using namespace engine;

TEST(Files, AtomicReplaceReadBackAndNoTemporaryLeft) {
    testing_support::TestApp app;
    auto dir = app.DataDir() / "a" / "b";
    ASSERT_TRUE(Files::CreateDirectories(dir));
    auto file = dir / "x.json";
    ASSERT_TRUE(Files::WriteAtomic(file, "first"));
    ASSERT_TRUE(Files::WriteAtomic(file, "second", {".new", true}));
    EXPECT_EQ(*Files::ReadAll(file), "second");
    EXPECT_FALSE(Files::Exists(dir / "x.json.new"));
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
        // Replacing a file needs write permission on its folder, not on the file itself, so taking
        // it from the folder is enough to make the write fail.
        chmod(ro.c_str(), 0555);
        Status st = Files::WriteAtomic(ro / "keep", "new");
        // The mode goes back before the checks, so whatever they find, the folder does not stay
        // read-only.
        chmod(ro.c_str(), 0755);
        EXPECT_FALSE(st);
        EXPECT_NE(st.error().find("keep"), std::string::npos);
        EXPECT_EQ(*Files::ReadAll(ro / "keep"), "old");
    }
    // A file where a directory should be.
    ASSERT_TRUE(Files::WriteAtomic(app.DataDir() / "plain", "x"));
    EXPECT_FALSE(Files::CreateDirectories(app.DataDir() / "plain" / "sub"));
    // WriteAtomic does not create missing parent folders; that is left to CreateDirectories.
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
    // Each message must hold both the folder and the reason, so that a user can tell what to
    // change.
    for (const auto& c : cases) {
        auto st = Files::PrepareWritableDirectory(c.dir);
        ASSERT_FALSE(st) << c.dir;
        EXPECT_NE(st.error().find(c.dir.string()), std::string::npos) << st.error();
        EXPECT_NE(st.error().find(c.reason), std::string::npos) << st.error();
    }
}

TEST(Files, WritesRefuseWhatIsNotARegularFileAndChangeNothingThere) {
    testing_support::TestApp app;
    const testing_support::HostileTargets targets(app.DataDir());
    const std::string before = targets.Fingerprint();
    for (const auto& t : targets.All()) {
        const std::string expected = t.path.string() + " is " + t.what + ", not a regular file";
        // The braced list is built in full before the loop body runs, so the three writes have
        // already been tried when the first status is checked. Replace needs a source file first;
        // if that cannot be made, "no source" takes its place and fails the text check below
        // instead of passing as a refusal.
        for (const auto& [how, st] :
             {std::pair<const char*, Status>{"WriteAtomic",
                                             Files::WriteAtomic(t.path, "new text", {".new", true})},
              {"Append", Files::Append(t.path, "a line\n")},
              {"Replace", Files::WriteAtomic(app.DataDir() / "source", "x")
                              ? Files::Replace(app.DataDir() / "source", t.path)
                              : Status::Fail("no source")}}) {
            ASSERT_FALSE(st) << how << " onto " << t.what;
            EXPECT_NE(st.error().find(expected), std::string::npos) << how << ": " << st.error();
        }
        // remove() just returns false when nothing is there, so this works whether or not the
        // refused Replace left its source. It has to be gone before the fingerprints are compared.
        std::filesystem::remove(app.DataDir() / "source");
        // The folder is left out of the read check; the other kinds must be refused in the same
        // words as the writes.
        if (t.what != "a folder") {
            auto read = Files::ReadRegular(t.path);
            ASSERT_FALSE(read) << "read through " << t.what;
            EXPECT_NE(read.error().find(expected), std::string::npos) << read.error();
        }
    }
    EXPECT_EQ(targets.Fingerprint(), before) << "every target as it was, and no temporary file left";
}

TEST(Files, TemporaryNamesAreTheWritesOwnSoAPlantedLinkIsNeverFollowed) {
    testing_support::TestApp app;
    const auto outside = app.DataDir() / "outside";
    std::filesystem::create_directory(app.DataDir() / "folder");
    const auto target = app.DataDir() / "folder" / "x.json";
    // A dangling link under the name older builds used for their one temporary file.
    std::filesystem::create_symlink(outside, app.DataDir() / "folder" / "x.json.new");
    // The suffix given here matches the planted link. A write that opened plain "x.json.new" would
    // go through the link and create `outside`.
    ASSERT_TRUE(Files::WriteAtomic(target, "text", {".new", true}));
    EXPECT_EQ(*Files::ReadAll(target), "text");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(outside)));
    EXPECT_TRUE(std::filesystem::is_symlink(app.DataDir() / "folder" / "x.json.new")) << "not ours to touch";
}

TEST(Files, WritesOfOneFileOnSeveralThreadsEachReplaceItWhole) {
    SKIP_IN_BROWSER_BUILD("threads");
#ifndef __EMSCRIPTEN__ // std::jthread: not in the browser build's libc++
    testing_support::TestApp app;
    const auto target = app.DataDir() / "shared.json";
    // The texts differ in letter and in length, so a mix shows either way: 20000 bytes written
    // over the longer text without truncation would leave 10000 b's at the end.
    const std::string texts[] = {std::string(20000, 'a'), std::string(30000, 'b')};
    // One list per writer, so the threads share no vector and need no lock. They are read after
    // both threads have ended.
    std::vector<std::string> failures[2];
    {
        // A jthread joins in its destructor, so the end of this block waits for both writers
        // before anything is checked.
        std::vector<std::jthread> writers;
        for (int w = 0; w < 2; ++w)
            writers.emplace_back([&, w] {
                for (int i = 0; i < 150; ++i)
                    if (auto st = Files::WriteAtomic(target, texts[w], {".new", false}); !st)
                        failures[w].push_back(st.error());
            });
    }
    // The message is built only when the check fails, and then at least one list has an entry, so
    // front() is not called on an empty one.
    EXPECT_TRUE(failures[0].empty() && failures[1].empty())
        << (failures[0].empty() ? failures[1] : failures[0]).front();
    const std::string text = *Files::ReadAll(target);
    EXPECT_TRUE(text == texts[0] || text == texts[1]) << "a mix of " << text.size() << " bytes";
    // The data directory holds nothing but the target, so one entry means that the 300 writes left
    // no temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(app.DataDir()), {}), 1)
        << "no temporary file left";
#endif
}

TEST(ReplacingFile, LeftoversAreItsOwnTemporaryNamesOnly) {
    // A temporary name is a file name, the suffix and optionally a dot with exactly 16 lower-case
    // hex digits. The suffix alone, upper-case digits, 4 digits or more text after the digits do
    // not match, so such files are kept.
    struct Case {
        const char* name;
        bool temporary;
    } cases[] = {
        {"SData.json.new", true},
        {"SData.json.new.0123456789abcdef", true},
        {"Profile_Bob.json.new.fedcba9876543210", true},
        {"SData.json", false},
        {".new", false},
        {"SData.json.new.0123456789ABCDEF", false},
        {"SData.json.new.0123", false},
        {"SData.json.new.0123456789abcdef.x", false},
        {"SData.json.broken-1", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReplacingFile::IsTemporaryName(c.name, ".new"), c.temporary) << c.name;

    testing_support::TestApp app;
    const auto dir = app.DataDir() / "Prog";
    ASSERT_TRUE(Files::CreateDirectories(dir));
    for (const auto& c : cases)
        ASSERT_TRUE(Files::WriteAtomic(dir / c.name, "x"));
    ASSERT_TRUE(Files::WriteAtomic(app.DataDir() / "victim", "kept"));
    // The plain leftover makes way for a link of the same name, so the clean-up meets a link to a
    // file that must survive.
    std::filesystem::remove(dir / "SData.json.new");
    std::filesystem::create_symlink(app.DataDir() / "victim", dir / "SData.json.new");
    ASSERT_TRUE(ReplacingFile::RemoveLeftovers(dir, ".new"));
    // symlink_status looks at the entry itself, so a link counts as present whatever it points to.
    // Three names must be gone and six must remain.
    for (const auto& c : cases)
        EXPECT_EQ(std::filesystem::exists(std::filesystem::symlink_status(dir / c.name)), !c.temporary)
            << c.name;
    EXPECT_EQ(*Files::ReadAll(app.DataDir() / "victim"), "kept") << "a link is removed, not followed";
}

TEST(DataDirectory, WithoutAnAbsoluteXdgDataHomeOrHomeThereIsNone) {
    DataDirectory::Reset();
    testing_support::ScopedEnvironment env;
    // A null value stands for an unset variable, which the message tells apart from an empty one.
    // A relative XDG_DATA_HOME is passed over in favour of an absolute HOME, as the fourth case
    // shows.
    struct Case {
        const char* xdg;
        const char* home;
        const char* found; // nullptr: refused
        const char* message;
    } cases[] = {
        {nullptr, nullptr, nullptr, "XDG_DATA_HOME is unset and HOME is unset"},
        {"", "", nullptr, "XDG_DATA_HOME is '' and HOME is ''"},
        {"data", "home/me", nullptr, "XDG_DATA_HOME is 'data' and HOME is 'home/me'"},
        {"relative", "/tmp/home-test", "/tmp/home-test/.local/share/shatterlane", ""},
        {"/tmp/xdg-test", nullptr, "/tmp/xdg-test/shatterlane", ""},
    };
    for (const auto& c : cases) {
        env.Set("XDG_DATA_HOME", c.xdg);
        env.Set("HOME", c.home);
        auto dir = DataDirectory::Find();
        ASSERT_EQ(dir.ok(), c.found != nullptr) << c.message;
        if (dir) {
            EXPECT_EQ(*dir, std::filesystem::path(c.found));
        } else {
            EXPECT_NE(dir.error().find(c.message), std::string::npos) << dir.error();
            EXPECT_NE(dir.error().find("--data-dir"), std::string::npos) << dir.error();
            // Get() has no error to return, so an empty path is how its callers learn that there
            // is no directory.
            EXPECT_TRUE(DataDirectory::Get().empty()) << "never a folder under wherever the game started";
        }
    }
}

TEST(DataDirectory, FlagThenXdgThenHome) {
    DataDirectory::Reset();
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // Copied at once, because the pointer from getenv may no longer be valid after the setenv and
    // unsetenv calls below.
    std::string savedXdg = oldXdg ? oldXdg : "";
    setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
    EXPECT_EQ(DataDirectory::Get(), std::filesystem::path("/tmp/xdg-test/shatterlane"));
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/tmp/home-test", 1);
    // There is no Reset() since the last Get(), so the environment must be read again here and not
    // remembered from the first call.
    EXPECT_EQ(DataDirectory::Get(), std::filesystem::path("/tmp/home-test/.local/share/shatterlane"));
    DataDirectory::Set("/tmp/explicit");
    EXPECT_EQ(DataDirectory::Get(), std::filesystem::path("/tmp/explicit"));
    DataDirectory::Reset();
    // The variable was unset above, so there is nothing to put back when it had no value at the
    // start.
    if (oldXdg) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
}
