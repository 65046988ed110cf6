// The executable itself, started as a player or a tester would start it: a second game on one data
// directory, output files that must not replace what stands at their path, folders from the environment.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/BrowserBuildSkip.h"

// POSIX has the program declare this itself; Start hands it on when a test gives no environment.
extern char** environ;

namespace {
namespace fs = std::filesystem;

// exit stays -1 when the program could not be started or was ended by a signal, so it matches no
// expected code.
struct Ended {
    int exit = -1;
    std::string output;
};

// Gives each test a scratch folder and a way to run the real executable. Start returns at once
// with the pid, Wait blocks until that process ends and then reads its log, and Run does both. A
// test that needs two games at the same time calls Start and Wait itself.
class ProgramRuns : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_IN_BROWSER_BUILD("processes of its own to start");
        // mkdtemp overwrites the six X in place, so it needs a writable string, and tmpl holds the
        // real name afterwards.
        std::string tmpl = (fs::temp_directory_path() / "shatterlane-runs-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        _scratch = tmpl;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(_scratch, ec);
    }

    /// Starts the game with `args` (stdout and stderr to `log`); `env` replaces the environment when set.
    pid_t Start(const std::vector<std::string>& args, const fs::path& log,
                const std::vector<std::string>* env = nullptr) {
        // The casts only meet the signature of posix_spawn, which does not write to the strings.
        // Both lists must end in a null pointer.
        std::vector<char*> argv{const_cast<char*>(SHATTERLANE_BINARY)};
        for (const auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        std::vector<char*> envp;
        if (env) {
            for (const auto& e : *env)
                envp.push_back(const_cast<char*>(e.c_str()));
            envp.push_back(nullptr);
        }
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        // The child performs these in order: the log becomes stdout first, and stderr is then made
        // a copy of it, so both share one file position.
        posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&files, 1, 2);
        pid_t pid = -1;
        // The path is used as it stands, without a search in PATH, so a replaced environment that
        // lacks PATH still starts the program.
        const int rc = ::posix_spawn(&pid, SHATTERLANE_BINARY, &files, nullptr, argv.data(),
                                     env ? envp.data() : environ);
        posix_spawn_file_actions_destroy(&files);
        return rc == 0 ? pid : -1;
    }
    Ended Wait(pid_t pid, const fs::path& log) {
        Ended e;
        int status = 0;
        // The test for pid > 0 matters: after a failed start pid is -1, which waitpid takes to
        // mean any child, and it could then reap a different game.
        if (pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) e.exit = WEXITSTATUS(status);
        std::ifstream in(log);
        e.output.assign(std::istreambuf_iterator<char>(in), {});
        return e;
    }
    Ended Run(const std::vector<std::string>& args, const std::vector<std::string>* env = nullptr) {
        const fs::path log = _scratch / ("run-" + std::to_string(++_runs) + ".log");
        return Wait(Start(args, log, env), log);
    }
    // Gives an empty string for a file that does not exist, which lets a test poll for a file
    // before it is there.
    static std::string Text(const fs::path& file) {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path _scratch;
    int _runs = 0;
};
} // namespace

TEST_F(ProgramRuns, ASecondGameOnOneDataDirectoryIsRefusedAndTheFirstPlaysOnWhole) {
    const std::string data = (_scratch / "data").string();
    const fs::path firstLog = _scratch / "first.log";
    // Started without waiting, since the second game has to try the data directory while this one
    // still plays.
    const pid_t first =
        Start({"--headless", "--autoplay", "60", "--seed", "3", "--data-dir", data}, firstLog);
    ASSERT_GT(first, 0);
    // The holder writes its pid into the lock file once it holds the data directory.
    const fs::path lock = fs::path(data) / "shatterlane.lock";
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Compares the whole text with its newline, so an empty or half-written pid does not count.
    // After 60 seconds the loop gives up, and the ASSERT below tells that from success.
    while (Text(lock) != std::to_string(first) + "\n" && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_EQ(Text(lock), std::to_string(first) + "\n");

    const Ended second = Run({"--headless", "--autoplay", "60", "--seed", "3", "--data-dir", data});
    const Ended tester = Run({"save", "show", "--data-dir", data});
    const Ended firstEnd = Wait(first, firstLog);

    EXPECT_EQ(second.exit, 1) << second.output;
    EXPECT_NE(second.output.find("the profile in " + data + " is in use by process " + std::to_string(first)),
              std::string::npos)
        << second.output;
    EXPECT_EQ(second.output.find("Autoplay:"), std::string::npos) << "refused before it played";
    // The tester reads without the lock: the whole profile, or none yet, never a torn one.
    EXPECT_TRUE((tester.exit == 0 && tester.output.find("\"InventoryItems\"") != std::string::npos) ||
                tester.output.find("there is no save at") != std::string::npos)
        << tester.output;
    ASSERT_EQ(firstEnd.exit, 0) << firstEnd.output;
    EXPECT_NE(firstEnd.output.find("Autoplay: 60 levels won of 60 played"), std::string::npos)
        << firstEnd.output;
    const Ended after = Run({"save", "show", "--data-dir", data});
    ASSERT_EQ(after.exit, 0) << after.output;
    EXPECT_NE(after.output.find("\"Index\": 60,"), std::string::npos) << "all of the first game's progress";
    EXPECT_TRUE(Run({"--headless", "--frames", "3", "--data-dir", data}).exit == 0)
        << "free again once the first has ended";
}

// The first run leaves a profile at level 2. The later runs would add levels to it, so an
// unchanged profile shows that they were refused before play and not only when the report was due.
TEST_F(ProgramRuns, AReportOverTheProfileOrAFifoIsRefusedAndLeavesItAlone) {
    const std::string data = (_scratch / "data").string();
    ASSERT_EQ(Run({"--headless", "--autoplay", "2", "--seed", "3", "--data-dir", data}).exit, 0);
    const fs::path profile = fs::path(data) / "Prog" / "SData.json";
    const std::string before = Text(profile);
    const fs::path fifo = _scratch / "fifo";
    // Opening a FIFO for writing normally blocks until a reader comes, and there is none here, so
    // a game that opened it could hang in Wait instead of failing.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    for (const std::string& target : {profile.string(), fifo.string()}) {
        const Ended r =
            Run({"--headless", "--autoplay", "3", "--seed", "3", "--data-dir", data, "--report", target});
        EXPECT_EQ(r.exit, 2) << r.output;
        EXPECT_NE(r.output.find("--report " + target + ": "), std::string::npos) << r.output;
    }
    EXPECT_EQ(Text(profile), before) << "progress stays at level 2";
    struct stat st {};
    // lstat looks at the path itself, so a regular file or a link put in its place would show.
    ASSERT_EQ(::lstat(fifo.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_FALSE(fs::exists(_scratch / "fifo.part"));
}

// Each case replaces the whole environment of the game, so a variable that is not listed is unset.
TEST_F(ProgramRuns, AFolderNobodyNamedIsRefusedAndNothingIsWritten) {
    struct Case {
        std::vector<std::string> env;
        std::vector<std::string> args;
        std::string message;
    };
    const std::string home = "HOME=" + (_scratch / "home").string();
    const Case cases[] = {
        {{"PATH=/usr/bin:/bin"}, {"--headless", "--frames", "3"}, "XDG_DATA_HOME is unset and HOME is unset"},
        {{"HOME=", "XDG_DATA_HOME="}, {"--headless", "--frames", "3"}, "XDG_DATA_HOME is '' and HOME is ''"},
        {{"HOME=.", "XDG_DATA_HOME=share"}, {"save", "show"}, "XDG_DATA_HOME is 'share' and HOME is '.'"},
        // The default profile is not what an empty flag asks for.
        {{home}, {"--headless", "--frames", "3", "--data-dir", ""}, "--data-dir '': must name a folder"},
    };
    // Relative folders resolve against this directory, which makes a stray .local visible at the
    // end. SHATTERLANE_BINARY has to be an absolute path for the runs that follow.
    ASSERT_EQ(::chdir(_scratch.c_str()), 0);
    for (const auto& c : cases) {
        const Ended r = Run(c.args, &c.env);
        EXPECT_EQ(r.exit, 2) << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    }
    EXPECT_FALSE(fs::exists(_scratch / ".local")) << "no profile under wherever the game started";
    EXPECT_FALSE(fs::exists(_scratch / "home")) << "nor in the default place";
}

// A data directory on a small file system that fills up during play (a tmpfs this test mounts, so only as
// root): the session plays on, says that its writes failed and exits 1; the profile on disk is the last whole
// one written and still loads; the analytics file holds whole lines only.
TEST_F(ProgramRuns, AFullDiskFailsTheSessionLoudlyAndKeepsTheLastWholeProfile) {
    if (::geteuid() != 0) GTEST_SKIP() << "mounting a small file system needs root";
    const fs::path mount = _scratch / "small";
    fs::create_directories(mount);
    const std::string mountCommand = "mount -t tmpfs -o size=512k tmpfs '" + mount.string() + "' 2>/dev/null";
    if (std::system(mountCommand.c_str()) != 0) GTEST_SKIP() << "this machine does not let the test mount";
    // Unmounts on every return from the test, a failed ASSERT included, and so before TearDown
    // removes the scratch folder.
    struct Unmount {
        fs::path at;
        ~Unmount() { (void)std::system(("umount '" + at.string() + "'").c_str()); }
    } unmount{mount};

    const std::string data = (mount / "data").string();
    ASSERT_EQ(Run({"--headless", "--autoplay", "2", "--seed", "3", "--data-dir", data}).exit, 0);
    const Ended before = Run({"save", "show", "--data-dir", data});
    ASSERT_EQ(before.exit, 0) << before.output;
    ASSERT_NE(before.output.find("\"Index\": 2,"), std::string::npos) << before.output;

    // Everything left on the file system taken, but for less than a profile needs.
    {
        std::ofstream filler(mount / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        // Flushing each block makes a full disk show at once. 512k has room for at most 128 blocks
        // of 4096 bytes, so the loop is short; the file stays and keeps the space taken.
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
        }
    }
    // The log of this run lies in the scratch folder outside the mount, so its messages can be
    // written although the data directory's disk is full.
    const Ended full = Run({"--headless", "--autoplay", "3", "--seed", "3", "--data-dir", data});
    EXPECT_EQ(full.exit, 1) << full.output;
    EXPECT_NE(full.output.find("Autoplay: 3 levels won of 3 played"), std::string::npos)
        << "the game plays on in memory\n"
        << full.output;
    EXPECT_NE(full.output.find("writes of the profile failed"), std::string::npos) << full.output;
    EXPECT_EQ(full.output.find(", 0 failed"), std::string::npos) << full.output;

    // Index is still 2: none of the three levels played on the full disk reached the profile, and
    // the failed writes did not damage it.
    const Ended after = Run({"save", "show", "--data-dir", data});
    ASSERT_EQ(after.exit, 0) << "the last whole profile still loads\n" << after.output;
    EXPECT_NE(after.output.find("\"Index\": 2,"), std::string::npos) << after.output;
    // A missing file reads as empty and passes too; otherwise the last byte must be a newline.
    const std::string analytics = Text(fs::path(data) / "analytics.jsonl");
    EXPECT_TRUE(analytics.empty() || analytics.back() == '\n') << "a half line in the analytics file";
}
