/*
 * Judges an output path before anything is written to it, answering with the reason for a refusal
 * or nullopt. Forbidden compares resolved paths against the protected places, while FolderProblem
 * asks the file system whether the folder can take a file.
 */
#include "app/cli/OutputTarget.h"

#include <unistd.h>

#include "engine/platform/DataDirectoryLock.h"
#include "engine/platform/Files.h"

namespace {
// Where a path really leads: its folder with `..` and symlinks resolved, its own name as given (a symlink
// there is refused on its own, never followed).
std::filesystem::path Resolved(const std::filesystem::path& path) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec).lexically_normal();
    if (!absolute.has_filename()) return absolute;
    // weakly_canonical resolves the part that exists and keeps the rest, so a folder not yet made
    // still gives a comparable path.
    const std::filesystem::path folder = std::filesystem::weakly_canonical(absolute.parent_path(), ec);
    return (ec ? absolute.parent_path() : folder) / absolute.filename();
}

std::filesystem::path ResolvedFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(folder, ec);
    return ec ? std::filesystem::absolute(folder, ec).lexically_normal() : resolved;
}

// Compares whole components: /data/saves2/a is not inside /data/saves, though a plain text prefix
// would match. The folder counts as inside itself.
bool IsInside(const std::filesystem::path& path, const std::filesystem::path& folder) {
    auto p = path.begin();
    for (auto f = folder.begin(); f != folder.end(); ++f, ++p) {
        if (f->empty()) continue; // a trailing separator
        if (p == path.end() || *p != *f) return false;
    }
    return true;
}
} // namespace

std::optional<std::string> OutputTarget::FolderProblem(const std::string& path) {
    const std::filesystem::path file(path);
    // A bare name such as run.csv has no parent path, so the current directory is checked.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code ec;
    if (!std::filesystem::exists(folder, ec)) return "its folder " + folder.string() + " does not exist";
    if (!std::filesystem::is_directory(folder, ec)) return folder.string() + " is not a folder";
    if (::access(folder.c_str(), W_OK) != 0)
        return "its folder " + folder.string() + " cannot be written into";
    return std::nullopt;
}

std::optional<std::string> OutputTarget::Forbidden(const std::string& path,
                                                   const std::filesystem::path& dataDir,
                                                   const std::filesystem::path& saveFolder) {
    // Must precede the comparisons, which leave the last name unresolved: a symlink pointing into
    // the save folder would otherwise compare as lying outside it.
    if (auto kind = engine::Files::NonRegularKind(path)) {
        if (*kind == "a folder") return "is a folder, not a file";
        return "is " + *kind + ", not a regular file; nothing is written there";
    }
    const std::filesystem::path target = Resolved(path);
    if (IsInside(target, ResolvedFolder(saveFolder)))
        return "lies in the save folder " + saveFolder.string() + ", where only the profile is written";
    // Both sides go through Resolved, because the comparison is by path text and two spellings of
    // one file would differ.
    if (target == Resolved(engine::DataDirectoryLock::PathIn(ResolvedFolder(dataDir))))
        return "is the data directory's lock file";
    return std::nullopt;
}
