#pragma once
// One game per data directory. Two processes writing one profile undo each other's progress, so the
// executable takes this lock before it touches the profile and holds it for the life of the process:
// flock(LOCK_EX) on <data dir>/shatterlane.lock, which the kernel releases when the process ends in any way
// (a kill included), so a crash never leaves a stale lock. The holder writes its pid into the file for the
// message a second instance gives; the pid is only ever read for that message, never trusted as the lock.
// The file stays when the holder ends (removing a lock file others may have open would let two hold it).
//
// Readers (`save show`, `save path`) take no lock: the profile is only ever replaced whole by a rename, so
// they see the old text or the new one.

#include <filesystem>
#include <string>

#include "engine/core/Result.h"
#include "engine/platform/FileDescriptor.h"

namespace engine {

class DataDirectoryLock {
public:
    static constexpr const char* FileName = "shatterlane.lock";

    /// Takes the lock of `dataDir` (which must exist) without waiting. Fails, saying which process holds
    /// it, when another does; or when the lock file cannot be made (a symlink there is not followed).
    static Result<DataDirectoryLock> Acquire(const std::filesystem::path& dataDir);

    DataDirectoryLock(DataDirectoryLock&&) noexcept = default;
    DataDirectoryLock& operator=(DataDirectoryLock&&) noexcept = default;

    static std::filesystem::path PathIn(const std::filesystem::path& dataDir) { return dataDir / FileName; }

private:
    explicit DataDirectoryLock(FileDescriptor fd) : _fd(std::move(fd)) {}
    FileDescriptor _fd;
};

} // namespace engine
