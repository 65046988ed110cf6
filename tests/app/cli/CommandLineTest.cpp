/*
 * Checks how command-line text becomes options, exit codes and messages. The FlagValue tests give
 * single texts to the converters, while the CommandLine tests send whole argument lists through
 * ParseArgs, which captures stderr around one Parse call. Lines that parse can go on to
 * CheckBeforePlay, which looks at the folders and output paths they name. In both stages an empty
 * exit means that the program goes on, and a filled one is the code it ends with. The tables hold
 * fragments of the expected messages, so a new wording has to be changed here too.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <limits>
#include <optional>
#include <sstream>
#include <tuple>
#include <vector>

#include "app/cli/CommandLine.h"
#include "app/cli/FlagValue.h"
#include "engine/platform/DataDirectoryLock.h"
#include "engine/platform/Files.h"
#include "tests/support/HostileTargets.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TestApp.h"

namespace {
// What the code under test writes to std::cerr while it lives (gtest's capture of fd 2 does not see the
// browser build's stream).
class CerrCapture {
public:
    // rdbuf swaps in the buffer of _text and returns the old one for the destructor to put back.
    // This needs _text declared before _before, since members are built in declaration order.
    CerrCapture() : _before(std::cerr.rdbuf(_text.rdbuf())) {}
    // Runs before the members are destroyed, so std::cerr is never left with a dead buffer.
    ~CerrCapture() { std::cerr.rdbuf(_before); }
    CerrCapture(const CerrCapture&) = delete;
    CerrCapture& operator=(const CerrCapture&) = delete;
    std::string Text() const { return _text.str(); }

private:
    std::ostringstream _text;
    std::streambuf* _before;
};

struct Run {
    std::optional<int> exit;
    CommandLine line;
    std::string err;
};

// Takes the arguments without the program name and puts that in front, because Parse gets its
// input in the form that main does.
Run ParseArgs(std::vector<std::string> args) {
    args.insert(args.begin(), "shatterlane");
    std::vector<const char*> argv;
    // The pointers lead into args, so args must not change from here until Parse has returned.
    for (auto& a : args)
        argv.push_back(a.c_str());
    Run r;
    CerrCapture err;
    r.exit = r.line.Parse(static_cast<int>(argv.size()), argv.data());
    r.err = err.Text();
    return r;
}

/// The checks before play of a command line that parsed: their exit code (none: play goes on) and stderr.
struct Checked {
    std::optional<int> exit;
    std::string err;
};
// The second stage after ParseArgs. A failed parse is recorded with EXPECT because ASSERT needs a
// function that returns void; the checks then still run on that line.
Checked CheckBeforePlay(const std::vector<std::string>& args) {
    auto r = ParseArgs(args);
    EXPECT_FALSE(r.exit) << r.err;
    Checked checked;
    CerrCapture capture;
    // "Prog" is the save folder inside the data directory; the test of refused outputs builds its
    // paths with the same name.
    checked.exit = r.line.CheckBeforePlay("Prog");
    checked.err = capture.Text();
    return checked;
}
} // namespace

// The bound itself is allowed: 100 passes with max 100 and 101 does not. Leading zeros stay
// decimal, so 010 is 10. Signs, spaces, hex and exponents are refused even where the number they
// mean would fit. UINT64_MAX passes, and the next number up, which would wrap to 0 in 64 bits, is
// refused.
TEST(FlagValue, DecimalIsPlainDigitsWithinTheBound) {
    struct Case {
        const char* text;
        std::uint64_t max;
        std::optional<std::uint64_t> value;
    } cases[] = {
        {"0", 10, 0},
        {"010", 100, 10},
        {"100", 100, 100},
        {"101", 100, std::nullopt},
        {"18446744073709551615", UINT64_MAX, UINT64_MAX},
        {"18446744073709551616", UINT64_MAX, std::nullopt},
        {"99999999999999999999", 100000000, std::nullopt},
        {"-1", 100, std::nullopt},
        {"+1", 100, std::nullopt},
        {"0x10", 100, std::nullopt},
        {"1e3", 10000, std::nullopt},
        {"3.0", 100, std::nullopt},
        {" 5", 100, std::nullopt},
        {"5 ", 100, std::nullopt},
        {"", 100, std::nullopt},
    };
    for (const auto& c : cases) {
        auto v = FlagValue::Decimal(c.text, c.max);
        ASSERT_EQ(v.ok(), c.value.has_value()) << "'" << c.text << "'";
        if (v) {
            EXPECT_EQ(*v, *c.value) << c.text;
        } else {
            // The error is a phrase without flag or value; on the command line it follows "--flag
            // value: must be ".
            EXPECT_EQ(v.error(), "a whole number from 0 to " + std::to_string(c.max));
        }
    }
}

// Both ends of the range are inside: 0.0001 and 1 pass, 0.00001 and 1.5 do not. NaN needs cases of
// its own, since comparisons with it are false and a plain test for too small or too large lets it
// through. 1e400 is beyond a double, and 0.1s has text left after the number.
TEST(FlagValue, FiniteRejectsNonNumbersAndValuesOutOfRange) {
    for (const char* bad : {"nan", "NaN", "-nan", "inf", "-inf", "infinity", "1e400", "0", "0.00001", "1.5",
                            "-0.5", "", "0.1s", "abc"}) {
        auto v = FlagValue::Finite(bad, 0.0001, 1);
        EXPECT_FALSE(v) << bad;
        if (!v) {
            EXPECT_EQ(v.error(), "a number from 0.0001 to 1");
        }
    }
    for (auto [text, value] : {std::pair{"0.0001", 0.0001}, {"1", 1.0}, {"0.5", 0.5}, {"1e-2", 0.01}}) {
        auto v = FlagValue::Finite(text, 0.0001, 1);
        ASSERT_TRUE(v) << text;
        EXPECT_DOUBLE_EQ(*v, value);
    }
}

// Each side must lie within 100 to 8192 by itself, with a single lower-case x between them; 99 and
// 8193 are one step outside. The halves read as Decimal does, so 0540 is 540, while -540 and 1e3
// are refused.
TEST(FlagValue, WindowSizeIsTwoBoundedWholeNumbersJoinedByAnX) {
    for (const char* bad : {"1080", "1080x", "x1920", "1080X1920", "1080x1920x3", "99x960", "540x99",
                            "8193x960", "-540x960", "540 x 960", "0x10x960", "540x1e3", ""}) {
        auto v = FlagValue::WindowSize(bad, 100, 8192);
        EXPECT_FALSE(v) << bad;
        if (!v) {
            EXPECT_EQ(v.error(),
                      "WIDTHxHEIGHT in pixels, each a whole number from 100 to 8192 (e.g. 1080x1920)");
        }
    }
    for (auto [text, w, h] : {std::tuple{"1080x1920", 1080, 1920},
                              {"100x8192", 100, 8192},
                              {"2048x1536", 2048, 1536},
                              {"0540x0960", 540, 960}}) {
        auto v = FlagValue::WindowSize(text, 100, 8192);
        ASSERT_TRUE(v) << text;
        EXPECT_EQ(v->width, w) << text;
        EXPECT_EQ(v->height, h) << text;
    }
}

// Sets many flags at once and then none. 010 and 030 would be 8 and 24 if read as octal, and the
// largest seed would not survive a step through a narrower or floating type.
TEST(CommandLine, GoodFlagsFillTheOptions) {
    auto r = ParseArgs({"--headless", "--frames", "010", "--dt", "0.02", "--seed", "18446744073709551615",
                        "--data-dir", "/tmp/x", "--scene", "demo", "--window", "1280x720"});
    ASSERT_FALSE(r.exit) << r.err;
    EXPECT_EQ(r.line.options.windowWidth, 1280);
    EXPECT_EQ(r.line.options.windowHeight, 720);
    EXPECT_EQ(r.line.command, CommandLine::Command::Play);
    EXPECT_TRUE(r.line.options.headless);
    EXPECT_EQ(r.line.options.frames, 10) << "decimal, not octal";
    EXPECT_FLOAT_EQ(r.line.options.dt, 0.02f);
    EXPECT_EQ(r.line.options.seed, std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(r.line.options.dataDir, "/tmp/x");
    EXPECT_EQ(r.line.startScene, "demo");
    auto autoplay = ParseArgs({"--headless", "--autoplay", "030", "--report", "r.csv", "--plot", "p.svg"});
    ASSERT_FALSE(autoplay.exit) << autoplay.err;
    EXPECT_EQ(autoplay.line.autoplayLevels, 30);
    EXPECT_EQ(autoplay.line.autoplayReport, "r.csv");
    EXPECT_EQ(autoplay.line.autoplayPlot, "p.svg");
    // Without --data-dir the parse also needs a usable XDG_DATA_HOME or HOME, so this run depends
    // on the environment of the test process.
    auto plain = ParseArgs({});
    ASSERT_FALSE(plain.exit);
    EXPECT_FALSE(plain.line.options.seed) << "no --seed: seeded from the clock";
    EXPECT_EQ(plain.line.options.frames, 0);
    EXPECT_EQ(plain.line.options.windowWidth, 0) << "no --window: the platform's own size";
    EXPECT_EQ(plain.line.autoplayLevels, 0) << "no --autoplay: a person plays";
}

// A value of the wrong form or range, an unknown flag and flags that do not go together, such as
// --report without --autoplay, share one exit code. Parse finds all of these by itself, without
// CheckBeforePlay.
TEST(CommandLine, BadValuesAreUsageErrorsThatSayWhatIsAccepted) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{"--dt", "nan"}, "--dt nan: must be a number from 0.0001 to 1"},
        {{"--dt", "inf"}, "--dt inf: must be a number from 0.0001 to 1"},
        {{"--dt", "2"}, "--dt 2: must be a number from 0.0001 to 1"},
        {{"--frames", "99999999999999999999"},
         "--frames 99999999999999999999: must be a whole number from 0 to 100000000"},
        {{"--frames", "-1"}, "--frames -1: must be a whole number from 0 to 100000000"},
        {{"--frames", "0x10"}, "--frames 0x10: must be a whole number from 0 to 100000000"},
        {{"--seed", "0x10"}, "--seed 0x10: must be a whole number from 0 to 18446744073709551615"},
        {{"--seed", "-3"}, "--seed -3: must be a whole number from 0 to 18446744073709551615"},
        {{"--headless", "--frames", "3", "--screenshot", "shot.png"}, "--screenshot needs drawing"},
        {{"--frames", "0", "--screenshot", "shot.png"}, "N must be at least 1"},
        {{"--screenshot", "shot.png"}, "--screenshot requires --frames"},
        {{"--no-such-flag"}, "--no-such-flag"},
        {{"--window", "1280*720"},
         "--window 1280*720: must be WIDTHxHEIGHT in pixels, each a whole number from 100 to 8192"},
        {{"--window", "20x20"}, "--window 20x20: must be WIDTHxHEIGHT in pixels"},
        {{"--autoplay", "0"}, "--autoplay 0: must be a whole number from 1 to 1000000"},
        {{"--autoplay", "1000001"}, "--autoplay 1000001: must be a whole number from 1 to 1000000"},
        {{"--autoplay", "ten"}, "--autoplay ten: must be a whole number from 1 to 1000000"},
        {{"--report", "r.csv"}, "--report requires --autoplay"},
        {{"--plot", "p.svg"}, "--plot requires --autoplay"},
        {{"--autoplay", "3", "--frames", "100"}, "--autoplay ends after its levels; drop --frames"},
        {{"--autoplay", "3", "--scene", "demo"}, "--autoplay plays from the boot scene; drop --scene"},
    };
    for (const auto& c : cases) {
        auto r = ParseArgs(c.args);
        ASSERT_TRUE(r.exit) << c.message;
        EXPECT_EQ(*r.exit, CommandLine::UsageError) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // Caps the whole of stderr and not only the message, so anything printed along with it
        // counts too.
        EXPECT_LT(r.err.size(), 200u) << "one readable line: " << r.err;
    }
}

// --data-dir may follow the two words of the command and lands in the same options as for play.
// The word save alone is a usage error, as it does not say what to do.
TEST(CommandLine, SaveCommandsTakeTheirOwnDataDirectory) {
    auto show = ParseArgs({"save", "show", "--data-dir", "/tmp/profile"});
    ASSERT_FALSE(show.exit) << show.err;
    EXPECT_EQ(show.line.command, CommandLine::Command::SaveShow);
    EXPECT_EQ(show.line.options.dataDir, "/tmp/profile");
    auto path = ParseArgs({"save", "path"});
    ASSERT_FALSE(path.exit) << path.err;
    EXPECT_EQ(path.line.command, CommandLine::Command::SavePath);
    auto bare = ParseArgs({"save"});
    ASSERT_TRUE(bare.exit);
    EXPECT_EQ(*bare.exit, CommandLine::UsageError);
}

// These faults lie in the file system and not in the wording of the line, so ParseArgs accepts the
// arguments and CheckBeforePlay answers with EnvironmentError.
TEST(CommandLine, SurroundingsAreCheckedBeforePlay) {
    testing_support::TestApp app;
    ASSERT_TRUE(engine::Files::WriteAtomic(app.DataDir() / "plain", "a file"));
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const std::string dir = app.DataDir().string();
    // The first two cases use the same arguments to look for two parts of one message. /proc/self
    // exists but takes no new files even from root, so the case holds whoever runs the tests.
    const Case cases[] = {
        {{"--data-dir", dir + "/plain"}, "the data directory cannot be used: "},
        {{"--data-dir", dir + "/plain"}, "/plain is not a directory"},
        {{"--data-dir", "/proc/self"}, "cannot write into /proc/self"},
        {{"--data-dir", dir, "--frames", "2", "--screenshot", dir + "/missing/shot.png"},
         "/missing does not exist"},
        {{"--data-dir", dir, "--frames", "2", "--screenshot", dir + "/plain/shot.png"}, "is not a folder"},
        {{"--data-dir", dir, "--autoplay", "2", "--report", dir + "/missing/r.csv"},
         "--report " + dir + "/missing/r.csv: its folder"},
    };
    for (const auto& c : cases) {
        const auto [exit, err] = CheckBeforePlay(c.args);
        ASSERT_TRUE(exit) << c.message;
        EXPECT_EQ(*exit, CommandLine::EnvironmentError);
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
    }
    // The good case: a missing data directory is created along with its parent, while the missing
    // folder of a report or screenshot is an error above.
    auto fresh =
        ParseArgs({"--data-dir", dir + "/new/data", "--frames", "2", "--screenshot", dir + "/s.png"});
    ASSERT_FALSE(fresh.exit);
    EXPECT_FALSE(fresh.line.CheckBeforePlay("Prog"));
    EXPECT_TRUE(std::filesystem::is_directory(dir + "/new/data"));
}

// Here the chosen paths are at fault, so the code is UsageError and not EnvironmentError. Each
// path goes through --screenshot, --report and --plot in turn, and fingerprints from before the
// first run show at the end that a refusal leaves the targets as they were.
TEST(CommandLine, OutputsThatWouldReplaceSomethingOtherThanAFileOrThePlayersOwnAreRefused) {
    testing_support::TestApp app;
    const auto scratch = app.DataDir() / "scratch";
    const auto data = app.DataDir() / "data";
    ASSERT_TRUE(engine::Files::CreateDirectories(scratch));
    ASSERT_TRUE(engine::Files::CreateDirectories(data / "Prog"));
    ASSERT_TRUE(engine::Files::WriteAtomic(data / "Prog" / "SData.json", "the profile"));
    ASSERT_TRUE(engine::Files::WriteAtomic(engine::DataDirectoryLock::PathIn(data), "123\n"));
    std::filesystem::create_symlink(data / "Prog", scratch / "linked-saves");
    const testing_support::HostileTargets targets(scratch);
    struct Case {
        std::string path;
        std::string reason;
    };
    std::vector<Case> cases;
    for (const auto& t : targets.All())
        cases.push_back({t.path.string(), t.what == "a folder" ? "is a folder, not a file"
                                                               : "is " + t.what + ", not a regular file"});
    // The save folder is closed to outputs, even for names that do not exist yet. The paths
    // through .. and through the link show that the place a path leads to counts, not its
    // spelling.
    const std::string inSaves = "lies in the save folder";
    cases.push_back({(data / "Prog" / "SData.json").string(), inSaves});
    cases.push_back({(data / "Prog" / "report.csv").string(), inSaves});
    cases.push_back({(data / "Prog" / ".." / "Prog" / "new.csv").string(), inSaves});
    cases.push_back({(scratch / "linked-saves" / "new.csv").string(), inSaves});
    cases.push_back({(data / "shatterlane.lock").string(), "is the data directory's lock file"});

    // The same things standing at the report's part file, <report>.part.
    ASSERT_TRUE(engine::Files::CreateDirectories(scratch / "parts"));
    const testing_support::HostileTargets parts(scratch / "parts", ".part");
    const std::string before = targets.Fingerprint() + parts.Fingerprint();
    // An ASSERT in this lambda leaves only the lambda, so the loops below go on to their next case
    // after a failure.
    auto refused = [&](std::vector<std::string> args, const std::string& message) {
        args.insert(args.begin(), {"--data-dir", data.string()});
        const auto [exit, err] = CheckBeforePlay(args);
        ASSERT_TRUE(exit) << message;
        EXPECT_EQ(*exit, CommandLine::UsageError) << err;
        EXPECT_NE(err.find(message), std::string::npos) << err;
    };
    for (const auto& c : cases) {
        refused({"--frames", "2", "--screenshot", c.path}, "--screenshot " + c.path + ": " + c.reason);
        refused({"--autoplay", "2", "--report", c.path}, "--report " + c.path + ": " + c.reason);
        refused({"--autoplay", "2", "--plot", c.path}, "--plot " + c.path + ": " + c.reason);
    }
    for (const auto& t : parts.All()) {
        std::string report = t.path.string();
        // Cuts the five characters of .part: for a target x.csv.part the flag gets x.csv, and the
        // message must name the part file, not the path that was typed.
        report.resize(report.size() - 5);
        refused({"--autoplay", "2", "--report", report}, "--report " + t.path.string() + ": is " + t.what);
    }
    EXPECT_EQ(targets.Fingerprint() + parts.Fingerprint(), before) << "nothing changed at any target";
    EXPECT_EQ(*engine::Files::ReadAll(data / "Prog" / "SData.json"), "the profile");
}

// Parse alone refuses these. An empty --data-dir does not fall back to the environment, as home is
// usable in those cases. Without the flag, relative values such as here and there are refused just
// as unset and empty ones are.
TEST(CommandLine, FolderFlagsAndTheEnvironmentMustNameAFolder) {
    testing_support::TestApp app;
    ASSERT_TRUE(engine::Files::WriteAtomic(app.DataDir() / "plain", "a file"));
    ASSERT_TRUE(engine::Files::CreateDirectories(app.DataDir() / "bare"));
    const std::string dir = app.DataDir().string();
    struct Case {
        std::vector<std::string> args;
        const char* xdg; // the environment of the run (nullptr: unset)
        const char* home;
        std::string message;
    };
    // Usable as HOME, so the --assets-dir cases fail for that flag and not for want of a data
    // directory. Nothing here creates it.
    const char* home = "/tmp/somebody";
    const Case cases[] = {
        {{"--data-dir", "", "--headless"}, nullptr, home, "--data-dir '': must name a folder"},
        {{"save", "show", "--data-dir", ""}, nullptr, home, "--data-dir '': must name a folder"},
        {{"--headless"}, nullptr, nullptr, "XDG_DATA_HOME is unset and HOME is unset"},
        {{"--headless"}, "", "", "XDG_DATA_HOME is '' and HOME is ''"},
        {{"save", "path"}, "here", "there", "XDG_DATA_HOME is 'here' and HOME is 'there'"},
        {{"--assets-dir", dir + "/missing", "--headless"},
         nullptr,
         home,
         "--assets-dir '" + dir + "/missing': no such folder"},
        {{"--assets-dir", dir + "/plain", "save", "show"},
         nullptr,
         home,
         "--assets-dir '" + dir + "/plain': is not a folder"},
        {{"--assets-dir", dir + "/bare"}, nullptr, home, "holds no config/ folder"},
        {{"--assets-dir", ""}, nullptr, home, "--assets-dir '': must name a folder"},
    };
    testing_support::ScopedEnvironment env;
    for (const auto& c : cases) {
        env.Set("XDG_DATA_HOME", c.xdg);
        env.Set("HOME", c.home);
        auto r = ParseArgs(c.args);
        ASSERT_TRUE(r.exit) << c.message;
        EXPECT_EQ(*r.exit, CommandLine::UsageError) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    // HOME by itself is enough for this last run, which also shows that the project's own assets
    // folder is accepted.
    env.Set("XDG_DATA_HOME", nullptr);
    env.Set("HOME", home);
    auto fine = ParseArgs({"--headless", "--assets-dir", SHATTERLANE_SOURCE_DIR "/assets"});
    EXPECT_FALSE(fine.exit) << fine.err;
}
