#pragma once
// The store's writes through a disk that can be filled and freed while the game runs: while full, every
// write is refused as a full file system refuses it, and the previous file stays; free, the store's own
// atomic replace runs. Installed for its lifetime; the store's own layer again afterwards.

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "game/save/GameSaver.h"

class FullDisk {
public:
    explicit FullDisk(bool full = false) : _full(std::make_shared<std::atomic<bool>>(full)) {
        GameSaver::SetFileLayer([full = _full](const std::filesystem::path& path, const std::string& bytes) {
            if (*full) return engine::Status::Fail("No space left on device");
            return GameSaver::WriteWholeFile(path, bytes);
        });
    }
    ~FullDisk() { GameSaver::SetFileLayer(nullptr); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    void Fill() { *_full = true; }
    void Free() { *_full = false; }

private:
    // Shared with the layer, which runs on the writer thread.
    std::shared_ptr<std::atomic<bool>> _full;
};
