#include "engine/platform/DataDirectoryLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace engine {

namespace {
// The digits the holder wrote (it writes them just after it takes the lock, so they may be missing yet).
std::string HolderOf(int fd) {
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    std::string pid;
    for (ssize_t i = 0; i < n && text[i] >= '0' && text[i] <= '9'; ++i)
        pid += text[i];
    return pid;
}
} // namespace

Result<DataDirectoryLock> DataDirectoryLock::Acquire(const std::filesystem::path& dataDir) {
    const auto path = PathIn(dataDir);
    auto dir = Files::OpenDirectory(dataDir);
    if (!dir) return Result<DataDirectoryLock>::Fail(dir.error());
    auto opened = Files::OpenRegularAt(dir->Get(), path, O_RDWR | O_CREAT);
    if (!opened) return Result<DataDirectoryLock>::Fail(opened.error());
    FileDescriptor fd = std::move(*opened);
    while (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK)
            return Result<DataDirectoryLock>::Fail("cannot lock " + path.string() + ": " +
                                                   std::strerror(errno));
        const std::string holder = HolderOf(fd.Get());
        return Result<DataDirectoryLock>::Fail("the profile in " + dataDir.string() + " is in use by " +
                                               (holder.empty() ? "another process" : "process " + holder) +
                                               " (it holds " + path.string() + ")");
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Written over the last holder's and then cut to length, so a reader never finds the file empty.
    if (::pwrite(fd.Get(), pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size()) ||
        ::ftruncate(fd.Get(), static_cast<off_t>(pid.size())) != 0)
        Log::Error("cannot write this process's id into " + path.string() + ": " + std::strerror(errno));
    return DataDirectoryLock(std::move(fd));
}

} // namespace engine
