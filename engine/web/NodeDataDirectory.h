#pragma once
// The data directory of a program run under node (the command-line game, the test suites): files are
// written straight into the real folder, but node's file system as the runtime reaches it has no fsync,
// so a written file is whole at once (the store writes a temporary file and renames it, which a killed
// process cannot tear) and becomes durable only when this pushes it: every file and folder in the data
// directory flushed to the device. Pushes are coalesced, as the page's pushes to IndexedDB are: at most one
// per second (the newest state is on disk, so one push covers every write before it); one asked for sooner
// waits for the first push after the pause or for Flush, which the app calls when it ends, and the process
// pushes once more at exit for what the store writes last.

#include <chrono>
#include <filesystem>
#include <functional>

namespace engine {

class NodeDataDirectory {
public:
    using Clock = std::chrono::steady_clock;
    /// The least time between two pushes.
    static constexpr Clock::duration kPause = std::chrono::seconds(1);
    /// What the game's store keeps between two writes of one file here: each write's rename waits for the
    /// disk on the main thread (ext4 starts writing the new file's blocks back when it replaces one).
    static constexpr std::chrono::milliseconds kWritePause{250};

    /// Makes it the data directory's persist step (and kWritePause its write pause), and the last push one of
    /// the process's exit steps (registered before the store's, so it runs after the store's last write).
    static void Install();
    /// What was written since the last push is to be made durable: at once, or by the next push or Flush
    /// when the last one was under kPause ago.
    static void Push();
    /// Makes a waiting push now.
    static void Flush();
    /// Pushes made since the start (for the tests).
    static int PushesDone();

    /// The folder to push and the clock (tests: a folder of their own and a clock they move).
    static void Use(std::filesystem::path directory, std::function<Clock::time_point()> now = Clock::now);
};

} // namespace engine
