/*
 * Reads, replaces and appends whole files, prepares directories and picks the folder for
 * persistent data. Failures come back as a Status or Result whose message names the path, usually
 * with the system's reason. Both writing methods share WriteFd, which leaves opening and closing
 * the descriptor to them.
 */
#include "engine/platform/Files.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {
// Reads errno, so it has to be called before another system call can change it.
std::string Reason() {
    return std::strerror(errno);
}

Status WriteFd(int fd, const std::string& content, const std::string& path) {
    const char* p = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        // A write may take only part of the data. If 4096 of 10000 bytes go out, the pointer moves
        // on and the loop continues with 5904. Empty content skips the loop and succeeds.
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            // A signal interrupted the call before anything was written, so the same bytes are
            // tried again.
            if (errno == EINTR) continue;
            return Status::Fail("cannot write " + path + ": " + Reason());
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return Status::Ok();
}
} // namespace

Result<std::string> Files::ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Result<std::string>::Fail("cannot open " + path.string() + ": " + Reason());
    std::ostringstream ss;
    // An empty file puts only ss into a failed state, not in, so it is returned as an empty string
    // rather than an error.
    ss << in.rdbuf();
    if (in.bad()) return Result<std::string>::Fail("cannot read " + path.string());
    return ss.str();
}

Status Files::WriteAtomic(const std::filesystem::path& path, const std::string& content,
                          const AtomicOptions& options) {
    const std::string target = path.string();
    // The temporary file sits beside the target because a rename is atomic only within one file
    // system. Until that rename, readers see the old content.
    const std::string temp = target + options.tempSuffix;
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Status::Fail("cannot create " + temp + ": " + Reason());
    Status st = WriteFd(fd, content, temp);
    // The data must reach the disk before the rename; otherwise a power loss could leave the new
    // name pointing at incomplete content.
    if (st && options.sync && ::fsync(fd) != 0) st = Status::Fail("cannot flush " + temp + ": " + Reason());
    // The descriptor is closed whatever happened before, but an earlier error is kept because it
    // tells the real cause.
    if (::close(fd) != 0 && st) st = Status::Fail("cannot close " + temp + ": " + Reason());
    if (!st) {
        ::unlink(temp.c_str());
        return st;
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        // The message is built before unlink, which could overwrite errno.
        Status fail = Status::Fail("cannot replace " + target + ": " + Reason());
        ::unlink(temp.c_str());
        return fail;
    }
    // The rename itself is an entry in the directory, so that is flushed too. A failure from here
    // on is reported although the target already has the new content.
    if (options.sync) {
        std::string dir = path.has_parent_path() ? path.parent_path().string() : ".";
        int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dfd < 0) return Status::Fail("cannot open directory " + dir + ": " + Reason());
        int rc = ::fsync(dfd);
        ::close(dfd);
        if (rc != 0) return Status::Fail("cannot flush directory " + dir + ": " + Reason());
    }
    return Status::Ok();
}

Status Files::Append(const std::filesystem::path& path, const std::string& content) {
    // O_APPEND makes the system place each write at the current end of the file, even if another
    // process has lengthened it meanwhile.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return Status::Fail("cannot open " + path.string() + ": " + Reason());
    Status st = WriteFd(fd, content, path.string());
    if (::close(fd) != 0 && st) st = Status::Fail("cannot close " + path.string() + ": " + Reason());
    return st;
}

Status Files::CreateDirectories(const std::filesystem::path& dir) {
    std::error_code ec;
    // A directory that already exists is no error, so repeated calls succeed.
    std::filesystem::create_directories(dir, ec);
    if (ec) return Status::Fail("cannot create directory " + dir.string() + ": " + ec.message());
    if (!std::filesystem::is_directory(dir, ec)) return Status::Fail(dir.string() + " is not a directory");
    return Status::Ok();
}

Status Files::PrepareWritableDirectory(const std::filesystem::path& dir) {
    std::error_code ec;
    if (std::filesystem::exists(dir, ec) && !std::filesystem::is_directory(dir, ec))
        return Status::Fail(dir.string() + " is not a directory");
    if (auto st = CreateDirectories(dir); !st) return st;
    // Creating a real file also detects cases that permission bits do not show, such as a
    // read-only mount. The process id keeps simultaneous runs from using the same name, and O_EXCL
    // refuses to touch an existing file.
    const auto probe = dir / (".write-check-" + std::to_string(getpid()));
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) return Status::Fail("cannot write into " + dir.string() + ": " + std::strerror(errno));
    ::close(fd);
    ::unlink(probe.c_str());
    return Status::Ok();
}

bool Files::Exists(const std::filesystem::path& path) {
    std::error_code ec;
    // With an error code passed, nothing is thrown for a failed lookup; a path that cannot be
    // examined counts as missing.
    return std::filesystem::exists(path, ec);
}

Status Files::Remove(const std::filesystem::path& path) {
    std::error_code ec;
    // Removing a path that does not exist leaves ec clear and so counts as success.
    std::filesystem::remove(path, ec);
    if (ec) return Status::Fail("cannot remove " + path.string() + ": " + ec.message());
    return Status::Ok();
}

namespace {
// An empty path means that no folder was chosen, which is why Reset only clears it.
std::filesystem::path& Explicit() {
    static std::filesystem::path p;
    return p;
}
} // namespace

void DataDirectory::Set(std::filesystem::path dir) {
    Explicit() = std::move(dir);
}
void DataDirectory::Reset() {
    Explicit().clear();
}

// A folder given to Set wins, then XDG_DATA_HOME, then HOME. Variables that are set but empty
// count as unset, and without a usable HOME the path starts at the working directory. Nothing is
// created here.
std::filesystem::path DataDirectory::Get() {
    if (!Explicit().empty()) return Explicit();
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "shatterlane";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "shatterlane";
}

} // namespace engine
