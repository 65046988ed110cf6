#pragma once
// Whole-file access for saves, assets and reports. Failures come back to the caller with the path and the
// system's reason; nothing is swallowed.

#include <filesystem>
#include <string>

#include "engine/core/Result.h"

namespace engine {

class Files {
public:
    struct AtomicOptions {
        /// The temporary file is <path><tempSuffix>, in the same directory.
        std::string tempSuffix = ".tmp";
        /// Flush the file to the device before the rename and the directory after it.
        bool sync = true;
    };

    static Result<std::string> ReadAll(const std::filesystem::path& path);
    /// Replaces the file as a whole: write the temporary file, flush it, rename it over the target, flush the
    /// directory. A crash at any point leaves either the old or the new content.
    static Status WriteAtomic(const std::filesystem::path& path, const std::string& content,
                              const AtomicOptions& options);
    static Status WriteAtomic(const std::filesystem::path& path, const std::string& content) {
        return WriteAtomic(path, content, AtomicOptions{});
    }
    /// Appends (creating the file when missing).
    static Status Append(const std::filesystem::path& path, const std::string& content);
    static Status CreateDirectories(const std::filesystem::path& dir);
    /// Creates `dir` when missing and proves a file can be made in it (so a run that is to save finds out
    /// before it starts): fails when it is not a directory, cannot be created or cannot be written into.
    static Status PrepareWritableDirectory(const std::filesystem::path& dir);
    static bool Exists(const std::filesystem::path& path);
    static Status Remove(const std::filesystem::path& path);
};

/// Where the player's data lives: --data-dir, else $XDG_DATA_HOME/shatterlane, else
/// ~/.local/share/shatterlane (Android: the app's internal storage).
class DataDirectory {
public:
    static void Set(std::filesystem::path dir);
    static std::filesystem::path Get();
    /// Forgets an explicit directory (tests).
    static void Reset();
};

} // namespace engine
