#pragma once
// An append-only file of lines that stays small beside the profile it shares a disk with: each line goes
// in with one write, and a write that comes up short (a full disk) is taken back, so the file only ever
// holds whole lines; past `maxBytes` the file is renamed to "<name>.1" (replacing the one before) and
// starts afresh, so the two never hold more than twice the bound. The file is opened relative to its
// folder's descriptor without following a symlink or waiting on a FIFO, and anything but a regular file
// under its name is refused. Nothing is kept open between lines.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace engine {

class BoundedLineFile {
public:
    static constexpr std::size_t DefaultMaxBytes = 1 << 20;

    BoundedLineFile(std::filesystem::path dir, std::string name, std::size_t maxBytes = DefaultMaxBytes);

    /// Appends `line` (which ends in '\n'), whole or not at all.
    Status Append(std::string_view line) const;

    std::filesystem::path Path() const { return _dir / _name; }
    std::filesystem::path RotatedPath() const { return _dir / (_name + ".1"); }

private:
    std::filesystem::path _dir;
    std::string _name;
    std::size_t _maxBytes;
};

} // namespace engine
