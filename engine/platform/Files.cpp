/*
 * Reads, writes and replaces files, reporting failures as results with a readable reason, and
 * decides where the data directory is. ReadRegular, Append and Replace first open the parent
 * folder, then work on the bare file name relative to that descriptor, which keeps the folder the
 * same between steps. OpenRegularAt is the gate that refuses links, folders and devices.
 * DataDirectory keeps its settings in function-local statics shared by the whole process.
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

#include "engine/platform/ReplacingFile.h"

namespace engine {

namespace {
// Reads errno, so it must be called before anything else that may change it.
std::string Reason() {
    return std::strerror(errno);
}

// write may take only part of the data, so the loop goes on from where it stopped; a signal that
// interrupts it is no failure.
Status WriteFd(int fd, const std::string& content, const std::string& path) {
    const char* p = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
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
    ss << in.rdbuf();
    // The input stream is checked, not the output: copying an empty file sets the fail bit on ss,
    // yet an empty text is a valid result.
    if (in.bad()) return Result<std::string>::Fail("cannot read " + path.string());
    return ss.str();
}

Result<std::string> Files::ReadRegular(const std::filesystem::path& path) {
    auto dir = OpenParent(path);
    if (!dir) return Result<std::string>::Fail(dir.error());
    auto fd = OpenRegularAt(dir->Get(), path, O_RDONLY);
    if (!fd) return Result<std::string>::Fail(fd.error());
    std::string text;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd->Get(), buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            return Result<std::string>::Fail("cannot read " + path.string() + ": " + Reason());
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

// Each step returns on failure before Commit, so the target is not replaced by half-written
// content. The sync has to come before the close, while the file is still open.
Status Files::WriteAtomic(const std::filesystem::path& path, const std::string& content,
                          const AtomicOptions& options) {
    auto file = ReplacingFile::Create(path, options.tempSuffix);
    if (!file) return Status::Fail(file.error());
    if (auto st = file->Write(content); !st) return st;
    if (options.sync) {
        if (auto st = file->Sync(); !st) return st;
    }
    if (auto st = file->Close(); !st) return st;
    return file->Commit(options.sync);
}

Status Files::Append(const std::filesystem::path& path, const std::string& content) {
    auto dir = OpenParent(path);
    if (!dir) return Status::Fail(dir.error());
    auto fd = OpenRegularAt(dir->Get(), path, O_WRONLY | O_CREAT | O_APPEND);
    if (!fd) return Status::Fail(fd.error());
    Status st = WriteFd(fd->Get(), content, path.string());
    // Close runs whether or not the write worked, but its error is reported only after a good
    // write, so the first cause is kept.
    if (!fd->Close() && st) st = Status::Fail("cannot close " + path.string() + ": " + Reason());
    return st;
}

Status Files::Replace(const std::filesystem::path& from, const std::filesystem::path& to) {
    auto fromDir = OpenParent(from);
    if (!fromDir) return Status::Fail(fromDir.error());
    auto toDir = OpenParent(to);
    if (!toDir) return Status::Fail(toDir.error());
    const std::string toName = to.filename().string();
    // A rename would silently replace a link or FIFO standing at the target. A missing target
    // passes this check.
    if (auto kind = NonRegularKindAt(toDir->Get(), toName)) return Status::Fail(NotRegularMessage(to, *kind));
    if (::renameat(fromDir->Get(), from.filename().c_str(), toDir->Get(), toName.c_str()) != 0)
        return Status::Fail("cannot replace " + to.string() + ": " + Reason());
    return Status::Ok();
}

Status Files::CreateDirectories(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) return Status::Fail("cannot create directory " + dir.string() + ": " + ec.message());
    if (!std::filesystem::is_directory(dir, ec)) return Status::Fail(dir.string() + " is not a directory");
    return Status::Ok();
}

// Tries a real file creation, since permission bits alone would not reveal a read-only file
// system.
Status Files::PrepareWritableDirectory(const std::filesystem::path& dir) {
    std::error_code ec;
    if (std::filesystem::exists(dir, ec) && !std::filesystem::is_directory(dir, ec))
        return Status::Fail(dir.string() + " is not a directory");
    if (auto st = CreateDirectories(dir); !st) return st;
    const auto probe = dir / (".write-check-" + std::to_string(getpid()));
    // O_EXCL makes the open fail if the name is taken, so the unlink below removes only a file
    // made here; the process id keeps two running games apart.
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) return Status::Fail("cannot write into " + dir.string() + ": " + std::strerror(errno));
    ::close(fd);
    ::unlink(probe.c_str());
    return Status::Ok();
}

// A path that cannot be looked at counts as missing, and so does a link whose target is gone.
bool Files::Exists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

// Removing something that is not there succeeds.
Status Files::Remove(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    if (ec) return Status::Fail("cannot remove " + path.string() + ": " + ec.message());
    return Status::Ok();
}

std::optional<std::string> Files::NonRegularKind(const std::filesystem::path& path) {
    auto dir = OpenParent(path);
    if (!dir) return std::nullopt; // no folder: nothing stands there
    return NonRegularKindAt(dir->Get(), path.filename().string());
}

// Returns nothing for a regular file and also when the name cannot be looked at, so a caller about
// to create the file can go ahead. Links are not followed, so a link to a regular file is still
// reported as a link.
std::optional<std::string> Files::NonRegularKindAt(int dirFd, const std::string& name) {
    struct stat st {};
    if (::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
    if (S_ISREG(st.st_mode)) return std::nullopt;
    if (S_ISLNK(st.st_mode)) return "a symbolic link";
    if (S_ISDIR(st.st_mode)) return "a folder";
    if (S_ISFIFO(st.st_mode)) return "a FIFO";
    if (S_ISCHR(st.st_mode)) return "a character device";
    if (S_ISBLK(st.st_mode)) return "a block device";
    if (S_ISSOCK(st.st_mode)) return "a socket";
    return "not a plain file";
}

// Only the last part of `path` is opened, inside dirFd; the rest serves the messages.
Result<FileDescriptor> Files::OpenRegularAt(int dirFd, const std::filesystem::path& path, int flags) {
    const std::string name = path.filename().string();
    // Looked at before opening too: opening a device may already do something.
    if (auto kind = NonRegularKindAt(dirFd, name))
        return Result<FileDescriptor>::Fail(NotRegularMessage(path, *kind));
    // O_NOFOLLOW makes the open fail on a link that appeared after the look above, and O_NONBLOCK
    // keeps it from waiting on a FIFO. The mode matters only when the file is created.
    FileDescriptor fd(::openat(dirFd, name.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644));
    if (!fd) {
        // Saved first, because the second look may change errno. That look gives a clearer message
        // when the open failed over what stands there.
        const std::string why = Reason();
        if (auto kind = NonRegularKindAt(dirFd, name))
            return Result<FileDescriptor>::Fail(NotRegularMessage(path, *kind));
        return Result<FileDescriptor>::Fail("cannot open " + path.string() + ": " + why);
    }
    struct stat st {};
    // Asks the open descriptor rather than the name, so the answer is about the very file that
    // will be used.
    if (::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode))
        return Result<FileDescriptor>::Fail(NotRegularMessage(path, "not a plain file"));
    return fd;
}

std::string Files::NotRegularMessage(const std::filesystem::path& path, const std::string& kind) {
    return path.string() + " is " + kind + ", not a regular file";
}

// A bare name such as "a.txt" has no parent part and is looked up in the current directory.
Result<FileDescriptor> Files::OpenParent(const std::filesystem::path& path) {
    return OpenDirectory(path.has_parent_path() ? path.parent_path() : std::filesystem::path("."));
}

Result<FileDescriptor> Files::OpenDirectory(const std::filesystem::path& dir) {
    FileDescriptor fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd) return Result<FileDescriptor>::Fail("cannot open directory " + dir.string() + ": " + Reason());
    return fd;
}

namespace {
// An empty path means that no directory was set, which is how Reset undoes Set. As a
// function-local static it is built on first use, so start-up order does not matter.
std::filesystem::path& Explicit() {
    static std::filesystem::path p;
    return p;
}
std::function<void()>& PersistHook() {
    static std::function<void()> hook;
    return hook;
}
} // namespace

void DataDirectory::SetPersist(std::function<void()> persist) {
    PersistHook() = std::move(persist);
}
void DataDirectory::Persist() {
    // Without a hook this does nothing.
    if (PersistHook()) PersistHook()();
}

namespace {
std::chrono::milliseconds& WritePauseSetting() {
    static std::chrono::milliseconds pause{0};
    return pause;
}
} // namespace

void DataDirectory::SetWritePause(std::chrono::milliseconds pause) {
    WritePauseSetting() = pause;
}
std::chrono::milliseconds DataDirectory::WritePause() {
    return WritePauseSetting();
}

void DataDirectory::Set(std::filesystem::path dir) {
    Explicit() = std::move(dir);
}
void DataDirectory::Reset() {
    Explicit().clear();
}

// A directory that was set wins and is returned as given, without a check that it exists.
Result<std::filesystem::path> DataDirectory::Find() {
    if (!Explicit().empty()) return Explicit();
    return Default();
}

Result<std::filesystem::path> DataDirectory::Default() {
    // A relative value is treated like an unset one, since its meaning would change with the
    // current directory. With XDG_DATA_HOME "data" and HOME "/home/u" the result is
    // /home/u/.local/share/shatterlane.
    auto absolute = [](const char* value) {
        return value && *value && std::filesystem::path(value).is_absolute();
    };
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (absolute(xdg)) return std::filesystem::path(xdg) / "shatterlane";
    const char* home = std::getenv("HOME");
    if (absolute(home)) return std::filesystem::path(home) / ".local" / "share" / "shatterlane";
    // Tells an unset variable from one with an unusable value, so the message shows which to
    // correct.
    auto told = [](const char* variable, const char* value) {
        return std::string(variable) +
               (value ? std::string(" is '") + value + "'" : std::string(" is unset"));
    };
    return Result<std::filesystem::path>::Fail("no data directory: " + told("XDG_DATA_HOME", xdg) + " and " +
                                               told("HOME", home) +
                                               " (neither is an absolute path); name one with --data-dir");
}

// Failure becomes an empty path and the reason is lost; a caller that wants to report it uses
// Find.
std::filesystem::path DataDirectory::Get() {
    auto dir = Find();
    return dir ? *dir : std::filesystem::path();
}

} // namespace engine
