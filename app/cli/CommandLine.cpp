/*
 * Turns argv into the public fields of CommandLine and refuses bad input with one message on
 * stderr and an exit code. Parse binds the flags to those fields through CLI11, which runs the
 * per-flag checks, and then tests the combinations that no single flag can judge. CheckBeforePlay
 * belongs after a Parse that returned nullopt, since it reads the paths Parse stored, and it
 * touches the disk by preparing the data directory. DataDir works out the folder on each call
 * instead of storing it.
 */
#include "app/cli/CommandLine.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <iostream>
#include <vector>

#include "app/cli/FlagValue.h"
#include "app/cli/OutputTarget.h"
#include "engine/platform/Files.h"

namespace {
constexpr const char* kProgram = "shatterlane";

// A flag whose value FlagValue reads; `store` receives it once it is known to be good.
template <class Read, class Store>
CLI::Option* AddChecked(CLI::App& cli, const std::string& name, const std::string& help, Read read,
                        Store store) {
    // The callback runs later, inside cli.parse, when this function has long returned, so it
    // captures the name and both callables by value.
    return cli
        .add_option_function<std::string>(
            name,
            [name, read, store](const std::string& text) {
                auto value = read(text);
                // CLI11's ValidationError is a ParseError and joins its two arguments with a
                // colon. `--frames x` therefore reaches the last handler in Parse as "--frames x:
                // must be a whole number from 0 to 100000000".
                if (!value) throw CLI::ValidationError(name + " " + text, "must be " + value.error());
                store(*value);
            },
            help)
        ->type_name("N");
}

std::optional<std::string> AssetsFolderProblem(const std::string& dir) {
    if (dir.empty()) return "must name a folder (leave the flag out for the bundled assets)";
    // The error_code overloads keep a file system error from throwing; a path that cannot be
    // examined gives false and so ends as one of the messages below.
    std::error_code ec;
    if (!std::filesystem::exists(dir, ec)) return "no such folder";
    if (!std::filesystem::is_directory(dir, ec)) return "is not a folder";
    if (!std::filesystem::is_directory(std::filesystem::path(dir) / "config", ec))
        return "holds no config/ folder, so it is not an assets folder";
    return std::nullopt;
}

// Returns the code as an optional so that callers can print and leave in one return statement.
std::optional<int> Fail(int code, const std::string& message) {
    std::cerr << kProgram << ": " << message << "\n";
    return code;
}
} // namespace

std::optional<int> CommandLine::Parse(int argc, const char* const* argv) {
    CLI::App cli{"Shatterlane: buy balls, merge them, and send them down lanes of bottles."};
    cli.name(kProgram);
#ifdef SHATTERLANE_DEV_BUILD
    options.dev = true;
#endif
    cli.add_flag("--headless", options.headless, "Run without window and audio (null servers)");
    // The option pointer is kept because --screenshot depends on it. The bound checked by Decimal
    // also guarantees that the value fits a long, even one of 32 bits.
    auto* framesOpt = AddChecked(
        cli, "--frames", "Stop after N frames (0: until quit; at most 100000000)",
        [](const std::string& t) { return FlagValue::Decimal(t, MaxFrames); },
        [this](std::uint64_t v) { options.frames = static_cast<long>(v); });
    AddChecked(
        cli, "--dt", "Seconds per frame of a headless run, 0.0001 to 1 (default 1/60)",
        [](const std::string& t) { return FlagValue::Finite(t, MinDt, MaxDt); },
        [this](double v) { options.dt = static_cast<float>(v); })
        ->type_name("SECONDS");
    AddChecked(
        cli, "--seed", "Seed of the random source (default: from the clock)",
        [](const std::string& t) { return FlagValue::Decimal(t, UINT64_MAX); },
        [this](std::uint64_t v) { options.seed = v; });
    auto* dataDirOpt = cli.add_option(
        "--data-dir", options.dataDir,
        "Where the profile lives (default: $XDG_DATA_HOME/shatterlane or ~/.local/share/shatterlane)");
    auto* assetsDirOpt = cli.add_option("--assets-dir", options.assetsDir,
                                        "Folder with config/ and Resources/ (default: bundled)");
    cli.add_flag("--dev", options.dev, "Development build behaviour (save scrambling rule, debug tools)");
    cli.add_option("--screenshot", options.screenshot, "Write a PNG of the last frame (with --frames)")
        ->needs(framesOpt);
    AddChecked(
        cli, "--window", "Size of the window in pixels, e.g. 1080x1920 (default 540x960)",
        [](const std::string& t) { return FlagValue::WindowSize(t, MinWindowSide, MaxWindowSide); },
        [this](FlagValue::Size v) {
            options.windowWidth = v.width;
            options.windowHeight = v.height;
        })
        ->type_name("WxH");
    cli.add_option("--scene", startScene, "Start in this scene instead of the boot scene (e.g. demo)");
    auto* autoplayOpt = AddChecked(
        cli, "--autoplay",
        "The built-in player plays N levels of the profile, 1 to 1000000, and sums them up",
        [](const std::string& t) -> engine::Result<std::uint64_t> {
            auto value = FlagValue::Decimal(t, MaxAutoplayLevels);
            // Decimal lets 0 through, but in autoplayLevels 0 means no autoplay, so it is refused
            // here. The message is replaced as well, since Decimal's own would give 0 as the lower
            // bound.
            if (!value || *value == 0)
                return engine::Result<std::uint64_t>::Fail("a whole number from 1 to 1000000");
            return value;
        },
        [this](std::uint64_t v) { autoplayLevels = static_cast<int>(v); });
    cli.add_option("--report", autoplayReport, "With --autoplay: write one CSV row per attempt to FILE")
        ->type_name("FILE")
        ->needs(autoplayOpt);
    cli.add_option("--plot", autoplayPlot, "With --autoplay: write an SVG chart of the session to FILE")
        ->type_name("FILE")
        ->needs(autoplayOpt);

    // Requiring one subcommand makes a bare `save` a usage error; without it the command would
    // stay Play and start the game.
    auto* saveCmd = cli.add_subcommand("save", "Look at the saved profile")->require_subcommand(1);
    auto* showCmd = saveCmd->add_subcommand("show", "Print the saved profile as indented JSON, decoded");
    auto* pathCmd = saveCmd->add_subcommand("path", "Print where the saved profile lives");
    // The flag is registered on the program and on both save commands, all writing
    // options.dataDir, so it may stand before or after `save show`. Whether it was given can only
    // be told by asking all three options.
    std::vector<CLI::Option*> dataDirOpts{dataDirOpt};
    for (auto* sub : {showCmd, pathCmd})
        dataDirOpts.push_back(sub->add_option("--data-dir", options.dataDir,
                                              "Where the profile lives (default as for the game)"));

    try {
        // The help exceptions derive from ParseError in CLI11, so their handlers must stay ahead
        // of the general one. Otherwise --help would end with code 2 instead of printing the help
        // and returning 0.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        return Fail(UsageError, std::string(e.what()) + " (see --help)");
    }
    // A CLI11 subcommand converts to true once it has been parsed; with neither parsed, command
    // keeps its default, Play.
    if (*showCmd) command = Command::SaveShow;
    if (*pathCmd) command = Command::SavePath;

    // An empty or missing folder would quietly mean another one: the default profile, or no assets.
    const bool dataDirGiven =
        std::any_of(dataDirOpts.begin(), dataDirOpts.end(), [](CLI::Option* o) { return o->count() > 0; });
    if (dataDirGiven && options.dataDir.empty())
        return Fail(UsageError, "--data-dir '': must name a folder (leave the flag out for the default)");
    if (!dataDirGiven) {
        // Only the failure matters here and the folder itself is dropped, as DataDir asks again.
        // Standing before the return for the save commands, this check covers them too.
        if (auto dir = engine::DataDirectory::Default(); !dir) return Fail(UsageError, dir.error());
    }
    // The count tells a flag given as '' from one left out; both leave assetsDir empty, but only
    // the first is an error.
    if (assetsDirOpt->count() > 0) {
        if (auto problem = AssetsFolderProblem(options.assetsDir))
            return Fail(UsageError, "--assets-dir '" + options.assetsDir + "': " + *problem);
    }
    // What follows concerns flags of a game run, so the save commands leave before it.
    if (command != Command::Play) return std::nullopt;

    if (!options.screenshot.empty()) {
        if (options.headless)
            return Fail(UsageError, "--screenshot needs drawing; run without --headless "
                                    "(SDL_VIDEODRIVER=offscreen works with no display)");
        // `--frames 0` satisfies the dependency on --frames, yet it means running until quit,
        // which has no last frame to write.
        if (options.frames <= 0)
            return Fail(UsageError,
                        "--screenshot is written after the last of --frames N; N must be at least 1");
    }
    if (autoplayLevels > 0) {
        // The player begins at the boot scene as a person does and ends the session itself.
        if (!startScene.empty())
            return Fail(UsageError, "--autoplay plays from the boot scene; drop --scene");
        // A screenshot needs at least one frame to be asked for, so this line also rules out
        // --screenshot together with --autoplay. `--frames 0` passes, being the same as no limit.
        if (options.frames > 0) return Fail(UsageError, "--autoplay ends after its levels; drop --frames");
    }
    return std::nullopt;
}

engine::Result<std::filesystem::path> CommandLine::DataDir() const {
    if (!options.dataDir.empty()) return std::filesystem::path(options.dataDir);
    return engine::DataDirectory::Default();
}

std::optional<int> CommandLine::CheckBeforePlay(const std::filesystem::path& savesRelativeDirectory) const {
    auto found = DataDir();
    if (!found) return Fail(UsageError, found.error());
    const std::filesystem::path dataDir = *found;
    // The outputs first: a flag that names a forbidden target is refused before anything is made.
    const std::string reportPart = autoplayReport.empty() ? "" : autoplayReport + ".part";
    // Holds pointers to the strings, not copies, so that the second loop can recognise the part
    // file by its address. The part file goes by --report in messages, the flag the user typed.
    const std::pair<const char*, const std::string*> outputs[] = {{"--screenshot", &options.screenshot},
                                                                  {"--report", &autoplayReport},
                                                                  {"--report", &reportPart},
                                                                  {"--plot", &autoplayPlot}};
    for (const auto& [flag, path] : outputs) {
        if (path->empty()) continue;
        // savesRelativeDirectory has to be relative: with an absolute right side, the path
        // operator would discard dataDir.
        if (auto problem = OutputTarget::Forbidden(*path, dataDir, dataDir / savesRelativeDirectory))
            return Fail(UsageError, std::string(flag) + " " + *path + ": " + *problem);
    }
    // The profile is written from the first frame on; a data directory that cannot take it would lose the
    // player's progress without a word.
    if (auto st = engine::Files::PrepareWritableDirectory(dataDir); !st)
        return Fail(EnvironmentError, "the data directory cannot be used: " + st.error());
    for (const auto& [flag, path] : outputs) {
        // The part file lies in the same folder as the report, so checking that folder once is
        // enough.
        if (path->empty() || path == &reportPart) continue;
        if (auto problem = OutputTarget::FolderProblem(*path))
            return Fail(EnvironmentError, std::string(flag) + " " + *path + ": " + *problem);
    }
    return std::nullopt;
}
