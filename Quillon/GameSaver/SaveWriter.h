#pragma once
// The one thread that puts save files on disk, so that no frame waits for a write, a flush or a rename.
//
// Contract:
// - The main thread hands over whole files (Submit): bytes already serialised and encoded, the path, the way
//   to write them. The writer never reads game state, so the game logic stays on the main thread.
// - Per path, snapshots reach the disk in the order they were submitted; a newer snapshot of a path replaces
//   one whose write has not started yet (only the newest state matters), never one being written.
// - A write goes through the file layer (by default an atomic replace: temporary file, flush, rename), so the
//   file on disk is always one whole snapshot that was submitted. A kill loses at most the snapshots not yet
//   written: the one in flight and the newest one waiting.
// - A failed write keeps the previous file and its snapshot: the writer tries again after a pause that grows
//   with every failure (0.25 s up to 8 s), and at once when a newer snapshot of the path arrives or a flush
//   asks.
// - Flush() makes every waiting snapshot be tried at least once and returns when each has been written or
//   has failed its try (true: all written). The game flushes when it quits, when its window is hidden or the
//   app goes to the background, and before a file of the store is read again.
// - Outcomes are kept for the main thread (TakeOutcomes), which reports them: the writer itself logs nothing.
// - Where there are no threads (the browser build), the writer runs inline: Submit writes at once (into the
//   in-memory file system, which the platform persists after each write), a failed snapshot is tried again
//   at the next Submit or Flush, and everything else holds as above. Where each write costs the frame a
//   real disk's time (no threads, a real folder: the command-line game under node), the writer may keep a
//   least pause between two writes of one file (SetPause): a newer state within it waits in memory,
//   replacing the older one waiting, until the first WriteDue, Submit or Flush after the pause.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Result.h"

namespace Quillon::GameSaver {

class SaveWriter {
public:
    /// Writes one whole file; runs on the writer thread, so it must not touch game state.
    using FileLayer =
        std::function<engine::Status(const std::filesystem::path& path, const std::string& bytes)>;

    struct Outcome {
        std::filesystem::path path;
        /// Empty when the snapshot was written.
        std::string error;
        bool ok() const { return error.empty(); }
    };

    enum class Mode { Thread, Inline };
    using Clock = std::chrono::steady_clock;

    explicit SaveWriter(FileLayer layer, Mode mode = Mode::Thread);
    /// Flushes what is waiting, then ends the thread.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    void Submit(std::filesystem::path path, std::string bytes);
    /// Waits until every snapshot submitted so far has been written or has failed one try since this call.
    bool Flush();
    /// Whether snapshots wait or are being written.
    bool Busy() const;
    /// What happened to the snapshots since the last call, in order.
    std::vector<Outcome> TakeOutcomes();
    /// Snapshots written so far.
    std::uint64_t Written() const;

    /// The layer for the writes that start from now on.
    void UseLayer(FileLayer layer);
    /// Inline mode: the least time between two writes of one file, on the clock `now` (tests move their own).
    void SetPause(Clock::duration pause, std::function<Clock::time_point()> now = Clock::now);
    /// Inline mode: writes what waits and is due (the frame calls it, so a state held back by the pause is
    /// written once the pause is over); nothing in thread mode, where the thread does.
    void WriteDue();

private:
    struct Waiting {
        std::string bytes;
        int failures = 0;
        Clock::time_point due;
        /// The flush round that last tried it.
        std::uint64_t triedInRound = 0;
    };

    void Run();
    /// Inline mode: writes what is due (or everything when `all`), on the caller's thread.
    void WriteInline(bool all);
    /// Writes one snapshot taken out of _waiting with the lock held; returns with the lock held again.
    void WriteOne(std::unique_lock<std::mutex>& lock, std::filesystem::path path, Waiting snapshot);
    Clock::time_point NextDue() const;
    bool FlushDoneFor(std::uint64_t round) const;
    /// Whether `waiting` is to be written now: its pause after a failure is over, or a flush asks for it.
    bool IsDue(const Waiting& waiting, Clock::time_point now) const {
        return waiting.triedInRound < _flushRound || waiting.due <= now;
    }

    FileLayer _layer;
    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _progress;
    std::map<std::filesystem::path, Waiting> _waiting;
    bool _writing = false;
    std::uint64_t _flushRound = 0;
    std::uint64_t _written = 0;
    std::vector<Outcome> _outcomes;
    Clock::duration _pause{};
    std::function<Clock::time_point()> _now = Clock::now;
    /// Inline mode with a pause: when each file was last written.
    std::map<std::filesystem::path, Clock::time_point> _lastWritten;
    bool _stop = false;
    Mode _mode;
    std::thread _thread;
};

} // namespace Quillon::GameSaver
