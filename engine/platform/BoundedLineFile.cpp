/*
 * Appends one line per call: it opens the file, rotates it if the line would not fit, writes, and
 * cuts a short write back off. The length found before the write decides both the rotation and
 * where to cut.
 */
#include "engine/platform/BoundedLineFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/platform/FileDescriptor.h"
#include "engine/platform/Files.h"

namespace engine {

namespace {
std::string Reason() {
    return std::strerror(errno);
}
} // namespace

BoundedLineFile::BoundedLineFile(std::filesystem::path dir, std::string name, std::size_t maxBytes)
    : _dir(std::move(dir)), _name(std::move(name)), _maxBytes(maxBytes) {}

Status BoundedLineFile::Append(std::string_view line) const {
    const auto path = Path();
    auto dir = Files::OpenDirectory(_dir);
    if (!dir) return Status::Fail(dir.error());
    auto open = [&] { return Files::OpenRegularAt(dir->Get(), path, O_WRONLY | O_CREAT | O_APPEND); };
    auto fd = open();
    if (!fd) return Status::Fail(fd.error());
    struct stat st {};
    if (::fstat(fd->Get(), &st) != 0)
        return Status::Fail("cannot look at " + path.string() + ": " + Reason());
    off_t before = st.st_size;
    // With a bound of 100, a file of 90 takes a line of 10 but is rotated for one of 20. An empty
    // file is not rotated, so it takes a line of any length.
    if (before > 0 && static_cast<std::size_t>(before) + line.size() > _maxBytes) {
        const std::string rotated = _name + ".1";
        if (::renameat(dir->Get(), _name.c_str(), dir->Get(), rotated.c_str()) != 0)
            return Status::Fail("cannot move " + path.string() + " to " + rotated + ": " + Reason());
        // The old descriptor still points at the renamed file, so the name is opened again.
        fd = open();
        if (!fd) return Status::Fail(fd.error());
        before = 0;
    }
    ssize_t n;
    do {
        n = ::write(fd->Get(), line.data(), line.size());
    } while (n < 0 && errno == EINTR);
    if (n == static_cast<ssize_t>(line.size())) {
        if (!fd->Close()) return Status::Fail("cannot close " + path.string() + ": " + Reason());
        return Status::Ok();
    }
    // The reason is taken before ftruncate, which may overwrite errno.
    const std::string why =
        n < 0 ? Reason()
              : "only " + std::to_string(n) + " of " + std::to_string(line.size()) + " bytes went in";
    // A part line would spoil the line after it; the file goes back to its last whole line.
    if (n > 0 && ::ftruncate(fd->Get(), before) != 0)
        return Status::Fail("cannot write " + path.string() + ": " + why +
                            ", and the part line stays: " + Reason());
    return Status::Fail("cannot write " + path.string() + ": " + why);
}

} // namespace engine
