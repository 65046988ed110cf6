#pragma once
// The checks an output file of a run (--screenshot, --report and its part file, --plot) passes before play
// starts, so no session is played for a file that cannot or must not be written.

#include <filesystem>
#include <optional>
#include <string>

class OutputTarget {
public:
    /// Why nothing may be written at `path` whatever the surroundings: something other than a regular file
    /// stands there (a symlink, FIFO, device or folder), or it lies in `saveFolder` or is the lock file of
    /// `dataDir` (`..` and symlinked folders resolved). nullopt: allowed.
    static std::optional<std::string> Forbidden(const std::string& path, const std::filesystem::path& dataDir,
                                                const std::filesystem::path& saveFolder);
    /// Why the folder `path` lies in cannot take it (missing, not a folder, not writable). nullopt: it can.
    static std::optional<std::string> FolderProblem(const std::string& path);
};
