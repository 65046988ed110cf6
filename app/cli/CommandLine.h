#pragma once
// The executable's command line: the options of a game run and the `save show|path` commands. Every flag
// value is checked as it is read (see FlagValue), and what a run needs from the machine (a data directory
// it can write into, a folder for the screenshot) is checked before play starts, so bad input is one clear
// message and a non-zero exit instead of a run that silently goes wrong.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/platform/AppOptions.h"

class CommandLine {
public:
    enum class Command { Play, SaveShow, SavePath };

    /// The longest run --frames asks for.
    static constexpr std::uint64_t MaxFrames = 100'000'000;
    static constexpr double MinDt = 0.0001;
    static constexpr double MaxDt = 1.0;
    /// The most levels one --autoplay session plays.
    static constexpr std::uint64_t MaxAutoplayLevels = 1'000'000;

    /// Exit code of a flag that cannot be used, and of a run whose surroundings cannot be used.
    static constexpr int UsageError = 2;
    static constexpr int EnvironmentError = 1;

    /// Reads the arguments. nullopt: go on; otherwise exit with this code (help printed: 0; a bad flag:
    /// UsageError after a message on stderr).
    std::optional<int> Parse(int argc, const char* const* argv);
    /// Before play starts: the data directory is created when missing and must take a file, the
    /// screenshot's folder must exist. nullopt: fine; otherwise EnvironmentError after a message on stderr.
    std::optional<int> CheckBeforePlay() const;

    Command command = Command::Play;
    engine::AppOptions options;
    /// --scene: start in this scene instead of the boot scene (empty: the boot scene).
    std::string startScene;
    /// --autoplay N: the built-in player plays N levels (0: no autoplay).
    int autoplayLevels = 0;
    /// --report FILE and --plot FILE of an autoplay session (empty: none).
    std::string autoplayReport;
    std::string autoplayPlot;
};
