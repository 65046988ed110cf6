#pragma once
// Whole-file access for saves, assets and reports. Failures come back to the caller with the path and the
// system's reason; nothing is swallowed.
//
// Writing never goes through what stands at a path: a symlink, a FIFO, a device or a folder there is
// refused by name (see ReplacingFile), never replaced or written into.

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Result.h"
#include "engine/platform/FileDescriptor.h"

namespace engine {

class Files {
public:
    struct AtomicOptions {
        /// The temporary file is <path><tempSuffix>.<16 hex digits>, unique per write, in the same directory.
        std::string tempSuffix = ".tmp";
        /// Flush the file to the device before the rename and the directory after it.
        bool sync = true;
    };

    static Result<std::string> ReadAll(const std::filesystem::path& path);
    /// Reads a regular file without following a symlink at its last component; a symlink, FIFO, device or
    /// folder there is refused by name (and a FIFO is not waited on).
    static Result<std::string> ReadRegular(const std::filesystem::path& path);
    /// Replaces the file as a whole: write a temporary file of its own, flush it, rename it over the target,
    /// flush the directory. A crash at any point leaves either the old or the new content. Refused when
    /// something other than a regular file stands at `path`. Keeps no state between calls, so writes to
    /// different files may run on different threads.
    static Status WriteAtomic(const std::filesystem::path& path, const std::string& content,
                              const AtomicOptions& options);
    static Status WriteAtomic(const std::filesystem::path& path, const std::string& content) {
        return WriteAtomic(path, content, AtomicOptions{});
    }
    /// Appends (creating the file when missing); refused, as above, for anything but a regular file.
    static Status Append(const std::filesystem::path& path, const std::string& content);
    /// Renames `from` over `to` (both names in one file system), refused when `to` is there and is not a
    /// regular file.
    static Status Replace(const std::filesystem::path& from, const std::filesystem::path& to);
    static Status CreateDirectories(const std::filesystem::path& dir);
    /// Creates `dir` when missing and proves a file can be made in it (so a run that is to save finds out
    /// before it starts): fails when it is not a directory, cannot be created or cannot be written into.
    static Status PrepareWritableDirectory(const std::filesystem::path& dir);
    static bool Exists(const std::filesystem::path& path);
    static Status Remove(const std::filesystem::path& path);

    /// What stands at `path` when it is not a regular file ("a symbolic link", "a folder", "a FIFO", "a
    /// character device", ...), a symlink itself not followed; nullopt when nothing or a regular file is.
    static std::optional<std::string> NonRegularKind(const std::filesystem::path& path);
    /// The same for `name` inside the directory open as `dirFd`.
    static std::optional<std::string> NonRegularKindAt(int dirFd, const std::string& name);
    /// Opens `path`'s last component inside the directory open as `dirFd` with `flags` (O_CREAT makes it
    /// 0644), never following a symlink there, never waiting on a FIFO, and refusing anything but a
    /// regular file.
    static Result<FileDescriptor> OpenRegularAt(int dirFd, const std::filesystem::path& path, int flags);
    /// "<path> is a FIFO, not a regular file" for what NonRegularKind found.
    static std::string NotRegularMessage(const std::filesystem::path& path, const std::string& kind);
    /// The folder `path` lies in (".", for a bare name) opened as a directory descriptor.
    static Result<FileDescriptor> OpenParent(const std::filesystem::path& path);
    static Result<FileDescriptor> OpenDirectory(const std::filesystem::path& dir);
};

/// Where the player's data lives: --data-dir, else $XDG_DATA_HOME/shatterlane, else
/// ~/.local/share/shatterlane (Android: the app's internal storage). Only absolute variables count (as the
/// XDG rules say); with neither there is no default, rather than a folder under wherever the game started.
class DataDirectory {
public:
    static void Set(std::filesystem::path dir);
    /// The directory, or why there is none (naming the variables' values).
    static Result<std::filesystem::path> Find();
    /// The default from the environment alone, or why there is none.
    static Result<std::filesystem::path> Default();
    /// Find()'s directory; empty when there is none (the executable refuses to start then).
    static std::filesystem::path Get();
    /// Forgets an explicit directory (tests).
    static void Reset();
    /// Makes what was written into the directory outlast the page where files land in memory first (the
    /// browser keeps them in IndexedDB); nothing where writes reach the disk. The platform backend sets how.
    static void SetPersist(std::function<void()> persist);
    static void Persist();
    /// The least time a program's save store keeps between two writes of one file: zero where writes cost
    /// no frame (a writer thread, an in-memory file system); the platform sets more where each write waits
    /// for a real disk on the main thread (the command-line game under node).
    static void SetWritePause(std::chrono::milliseconds pause);
    static std::chrono::milliseconds WritePause();
};

} // namespace engine
