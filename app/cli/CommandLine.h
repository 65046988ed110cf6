#pragma once
// The executable's command line: the options of a game run and the `save show|path` commands. Every flag
// value is checked as it is read (see FlagValue), a folder flag must name a folder (an empty --data-dir,
// an --assets-dir that is not there, or no usable HOME / XDG_DATA_HOME are refused, never replaced by some
// other folder), and what a run needs from the machine (a data directory it can write into, output files
// that replace nothing but regular files outside the save folder) is checked before play starts, so bad
// input is one clear message and a non-zero exit instead of a run that silently goes wrong.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Result.h"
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
    /// The window sizes --window accepts, each way.
    static constexpr int MinWindowSide = 100;
    static constexpr int MaxWindowSide = 8192;

    /// Exit code of a flag that cannot be used, and of a run whose surroundings cannot be used.
    static constexpr int UsageError = 2;
    static constexpr int EnvironmentError = 1;

    /// Reads the arguments. nullopt: go on; otherwise exit with this code (help printed: 0; a bad flag:
    /// UsageError after a message on stderr).
    std::optional<int> Parse(int argc, const char* const* argv);
    /// Before play starts: no output file may go where something that is not a regular file stands (a
    /// symlink, FIFO, device or folder; the report's part file included), inside the save folder
    /// (`savesRelativeDirectory` under the data directory) or over the data directory's lock (UsageError);
    /// the data directory is created when missing and must take a file, the output folders must exist
    /// (EnvironmentError). nullopt: fine; otherwise the exit code after a message on stderr.
    std::optional<int> CheckBeforePlay(const std::filesystem::path& savesRelativeDirectory) const;
    /// --data-dir, else the default from the environment, else why there is none.
    engine::Result<std::filesystem::path> DataDir() const;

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
