#include "app/cli/CommandLine.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <unistd.h>

#include "app/cli/FlagValue.h"
#include "engine/platform/Files.h"

namespace {
constexpr const char* kProgram = "shatterlane";

// A flag whose value FlagValue reads; `store` receives it once it is known to be good.
template <class Read, class Store>
CLI::Option* AddChecked(CLI::App& cli, const std::string& name, const std::string& help, Read read,
                        Store store) {
    return cli
        .add_option_function<std::string>(
            name,
            [name, read, store](const std::string& text) {
                auto value = read(text);
                if (!value) throw CLI::ValidationError(name + " " + text, "must be " + value.error());
                store(*value);
            },
            help)
        ->type_name("N");
}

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
    cli.add_option(
        "--data-dir", options.dataDir,
        "Where the profile lives (default: $XDG_DATA_HOME/shatterlane or ~/.local/share/shatterlane)");
    cli.add_option("--assets-dir", options.assetsDir,
                   "Folder with config/ and Resources/ (default: bundled)");
    cli.add_flag("--dev", options.dev, "Development build behaviour (save scrambling rule, debug tools)");
    cli.add_option("--screenshot", options.screenshot, "Write a PNG of the last frame (with --frames)")
        ->needs(framesOpt);
    cli.add_option("--scene", startScene, "Start in this scene instead of the boot scene (e.g. demo)");

    auto* saveCmd = cli.add_subcommand("save", "Look at the saved profile")->require_subcommand(1);
    auto* showCmd = saveCmd->add_subcommand("show", "Print the saved profile as indented JSON, decoded");
    auto* pathCmd = saveCmd->add_subcommand("path", "Print where the saved profile lives");
    for (auto* sub : {showCmd, pathCmd})
        sub->add_option("--data-dir", options.dataDir, "Where the profile lives (default as for the game)");

    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        return Fail(UsageError, std::string(e.what()) + " (see --help)");
    }
    if (*showCmd) command = Command::SaveShow;
    if (*pathCmd) command = Command::SavePath;
    if (command != Command::Play) return std::nullopt;

    if (!options.screenshot.empty()) {
        if (options.headless)
            return Fail(UsageError, "--screenshot needs drawing; run without --headless "
                                    "(SDL_VIDEODRIVER=offscreen works with no display)");
        if (options.frames <= 0)
            return Fail(UsageError,
                        "--screenshot is written after the last of --frames N; N must be at least 1");
    }
    return std::nullopt;
}

std::optional<int> CommandLine::CheckBeforePlay() const {
    // The profile is written from the first frame on; a data directory that cannot take it would lose the
    // player's progress without a word.
    const std::filesystem::path dataDir =
        options.dataDir.empty() ? engine::DataDirectory::Get() : std::filesystem::path(options.dataDir);
    if (auto st = engine::Files::PrepareWritableDirectory(dataDir); !st)
        return Fail(EnvironmentError, "the data directory cannot be used: " + st.error());
    if (!options.screenshot.empty()) {
        const std::filesystem::path shot(options.screenshot);
        const std::filesystem::path folder = shot.has_parent_path() ? shot.parent_path() : ".";
        std::error_code ec;
        std::string problem;
        if (std::filesystem::is_directory(shot, ec))
            problem = "is a folder, not a file";
        else if (!std::filesystem::exists(folder, ec))
            problem = "its folder " + folder.string() + " does not exist";
        else if (!std::filesystem::is_directory(folder, ec))
            problem = folder.string() + " is not a folder";
        else if (::access(folder.c_str(), W_OK) != 0)
            problem = "its folder " + folder.string() + " cannot be written into";
        if (!problem.empty())
            return Fail(EnvironmentError, "--screenshot " + options.screenshot + ": " + problem);
    }
    return std::nullopt;
}
