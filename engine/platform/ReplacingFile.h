#pragma once
// A file written in place of another: it is made under a temporary name of its own beside the target
// (<target's name><suffix>.<16 hex digits>, created with O_EXCL | O_NOFOLLOW, so neither another writer's
// file nor a symlink planted under that name is ever opened) and renamed over the target by Commit(). The
// target must be absent or a regular file: a symlink, FIFO, device or folder standing there is refused by
// name, before anything is written and again just before the rename, and is left as it was.
//
// Every name is looked up relative to the folder's descriptor, taken once. The object holds no state
// shared with any other, so files may be replaced on several threads at once.

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Result.h"
#include "engine/platform/FileDescriptor.h"

namespace engine {

class ReplacingFile {
public:
    /// Creates the temporary file beside `target`; fails, naming it, when something other than a regular
    /// file stands at `target`, or when the folder cannot take a file.
    static Result<ReplacingFile> Create(const std::filesystem::path& target, const std::string& tempSuffix);
    /// An uncommitted temporary file is removed.
    ~ReplacingFile();
    ReplacingFile(ReplacingFile&&) noexcept = default;
    ReplacingFile& operator=(ReplacingFile&&) noexcept = default;

    /// Appends all of `bytes`.
    Status Write(std::string_view bytes);
    /// Flushes what was written to the device.
    Status Sync();
    /// Closes the file; reports an error the close brings (a write-back that failed).
    Status Close();
    /// Renames the file over the target (refused if something other than a regular file stands there by
    /// now), then, with `syncDirectory`, flushes the folder. An open file stays open: later Writes go to
    /// the file now at the target.
    Status Commit(bool syncDirectory);

    const std::filesystem::path& Target() const { return _target; }

    /// Whether `name` is a temporary file this class makes for `suffix` (or the fixed "<name><suffix>"
    /// older builds used): what a crash may leave behind.
    static bool IsTemporaryName(std::string_view name, std::string_view suffix);
    /// Removes every such leftover in `dir` (the entries themselves; a symlink is not followed). Only the
    /// process that owns `dir` may call it: another writer's temporary file looks the same.
    static Status RemoveLeftovers(const std::filesystem::path& dir, const std::string& suffix);

private:
    ReplacingFile() = default;

    std::filesystem::path _target;
    FileDescriptor _dir;
    FileDescriptor _file;
    std::string _name;
    std::string _tempName;
    bool _committed = false;
};

} // namespace engine
