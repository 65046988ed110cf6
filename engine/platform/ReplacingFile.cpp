/*
 * Builds new content beside its target and swaps it in with a single rename, so a reader of the
 * target's name sees the old file or the new one. Create opens the folder and a uniquely named
 * temporary file, Write fills it, and Commit renames it. Sync has to run before Close and Commit
 * if the content is to be on the device when the new name appears. The committed flag tells the
 * destructor whether a temporary name is still there to unlink. RemoveLeftovers recognises the
 * names Create makes, so the two must agree on their form.
 */
#include "engine/platform/ReplacingFile.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include "engine/platform/Files.h"

namespace engine {

namespace {
// One hex digit per 4 bits of a 64-bit value; UniqueTag and IsHexTag both depend on this length.
constexpr std::size_t kTagDigits = 16;

std::string Reason() {
    return std::strerror(errno);
}

// Random, so two writers (threads or processes) never pick the same name; the clock and the pid stand in
// if the system's source fails.
std::string UniqueTag() {
    std::uint64_t bits = 0;
    if (::getentropy(&bits, sizeof bits) != 0)
        bits = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
               (static_cast<std::uint64_t>(::getpid()) << 40) ^ reinterpret_cast<std::uintptr_t>(&bits);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string tag(kTagDigits, '0');
    // Lowest four bits first, so the value 0x1f gives "f1" followed by fourteen zeros.
    for (std::size_t i = 0; i < kTagDigits; ++i)
        tag[i] = kHex[(bits >> (4 * i)) & 0xF];
    return tag;
}

bool IsHexTag(std::string_view text) {
    if (text.size() != kTagDigits) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}
} // namespace

Result<ReplacingFile> ReplacingFile::Create(const std::filesystem::path& target,
                                            const std::string& tempSuffix) {
    ReplacingFile file;
    file._target = target;
    file._name = target.filename().string();
    // A path such as "saves/" has an empty last component, and the dot names stand for folders.
    if (file._name.empty() || file._name == "." || file._name == "..")
        return Result<ReplacingFile>::Fail(target.string() + " does not name a file");
    auto dir = Files::OpenParent(target);
    if (!dir) return Result<ReplacingFile>::Fail(dir.error());
    file._dir = std::move(*dir);
    if (auto kind = Files::NonRegularKindAt(file._dir.Get(), file._name))
        return Result<ReplacingFile>::Fail(Files::NotRegularMessage(target, *kind));
    for (int attempt = 0; attempt < 8 && !file._file; ++attempt) {
        file._tempName = file._name + tempSuffix + "." + UniqueTag();
        file._file = FileDescriptor(::openat(file._dir.Get(), file._tempName.c_str(),
                                             O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
        // Only a name collision is worth another tag; other errors end the loop at once.
        if (!file._file && errno != EEXIST) break;
    }
    if (!file._file) {
        // Saved first, since later calls may overwrite errno.
        const std::string why = Reason();
        file._committed = true; // nothing of ours to remove
        return Result<ReplacingFile>::Fail("cannot create " +
                                           (target.parent_path() / file._tempName).string() + ": " + why);
    }
    return file;
}

ReplacingFile::~ReplacingFile() {
    // The folder is tested because Create can return before opening it.
    if (!_committed && _dir) ::unlinkat(_dir.Get(), _tempName.c_str(), 0);
}

Status ReplacingFile::Write(std::string_view bytes) {
    if (!_file) return Status::Fail("cannot write " + _target.string() + ": the file is closed");
    while (!bytes.empty()) {
        // The system may take fewer bytes than offered: if 4 of 10 are written, the loop goes
        // round with the remaining 6.
        const ssize_t n = ::write(_file.Get(), bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return Status::Fail("cannot write " + (_target.parent_path() / _tempName).string() + ": " +
                                Reason());
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return Status::Ok();
}

Status ReplacingFile::Sync() {
    // Once the file is closed this reports success without flushing anything.
    if (_file && ::fsync(_file.Get()) != 0)
        return Status::Fail("cannot flush " + (_target.parent_path() / _tempName).string() + ": " + Reason());
    return Status::Ok();
}

Status ReplacingFile::Close() {
    if (!_file.Close())
        return Status::Fail("cannot close " + (_target.parent_path() / _tempName).string() + ": " + Reason());
    return Status::Ok();
}

Status ReplacingFile::Commit(bool syncDirectory) {
    if (_committed) return Status::Ok();
    // Checked again: the target may have changed while the file was written.
    if (auto kind = Files::NonRegularKindAt(_dir.Get(), _name))
        return Status::Fail(Files::NotRegularMessage(_target, *kind));
    if (::renameat(_dir.Get(), _tempName.c_str(), _dir.Get(), _name.c_str()) != 0)
        return Status::Fail("cannot replace " + _target.string() + ": " + Reason());
    // Set before the folder flush: the temporary name is already gone, and a failure below leaves
    // the new content at the target.
    _committed = true;
    if (syncDirectory && ::fsync(_dir.Get()) != 0)
        return Status::Fail("cannot flush the folder of " + _target.string() + ": " + Reason());
    return Status::Ok();
}

bool ReplacingFile::IsTemporaryName(std::string_view name, std::string_view suffix) {
    // Every name ends with an empty suffix, so without this RemoveLeftovers would match the whole
    // folder.
    if (suffix.empty()) return false;
    if (name.size() > suffix.size() && name.ends_with(suffix)) return true;
    // For ".tmp" this is 4 + 1 + 16 = 21, so a match needs at least 22 characters, leaving one for
    // the target's name.
    const std::size_t tagged = suffix.size() + 1 + kTagDigits;
    if (name.size() <= tagged) return false;
    const std::string_view tail = name.substr(name.size() - tagged);
    return tail.starts_with(suffix) && tail[suffix.size()] == '.' && IsHexTag(tail.substr(suffix.size() + 1));
}

Status ReplacingFile::RemoveLeftovers(const std::filesystem::path& dir, const std::string& suffix) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) return Status::Ok();
    auto dirFd = Files::OpenDirectory(dir);
    if (!dirFd) return Status::Fail(dirFd.error());
    Status result = Status::Ok();
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        if (!IsTemporaryName(name, suffix)) continue;
        // An entry already gone counts as removed; otherwise the first failure is kept and the
        // loop carries on.
        if (::unlinkat(dirFd->Get(), name.c_str(), 0) != 0 && errno != ENOENT && result)
            result = Status::Fail("cannot remove " + entry.path().string() + ": " + Reason());
    }
    if (ec) return Status::Fail("cannot list " + dir.string() + ": " + ec.message());
    return result;
}

} // namespace engine
