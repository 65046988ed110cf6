#pragma once
// What every instantiation of the save store shares: the settings in use (looked up once), the notification
// that the saves were deleted, the transaction that groups changes into one write, and the writer thread
// that puts the files on disk.
//
// The unit of saving is the transaction. A change reported inside one (SaveChanged) only marks the store
// changed; when the outermost transaction ends, every store that changed serialises its save on the main
// thread and hands the bytes to the writer, unless they equal the bytes last handed over for that file. So
// an action of several steps reaches the disk whole or not at all, and an action that changed nothing
// writes nothing. Transactions:
// - every frame of a running app is one (FrameTransaction opens it before input and closes it after the
//   frame's scene load), so every player action and every frame's run events end in at most one write;
// - a Batch scopes one explicitly (tools, tests, code outside the frame);
// - outside both, a change is committed at once.
// The writer's contract is in SaveWriter.h: no frame waits for the disk; Flush() waits for it.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Quillon/GameSaver/GameSaverSettings.h"
#include "Quillon/GameSaver/SaveWriter.h"
#include "engine/core/Event.h"

namespace Quillon::GameSaver {

class GameSaverBase {
public:
    /// The settings in use: the built-in resource "GameSaverSettings", else the defaults. Looked up on first
    /// need and kept; a malformed resource is reported and the defaults stand in.
    static const GameSaverSettings& Settings() { return GetSettings(); }
    static const GameSaverSettings& GetSettings();
    /// Replaces the settings in use (tests and tools); nullopt makes the next use look them up again.
    static void SetSettings(std::optional<GameSaverSettings> settings) { _settings = std::move(settings); }

    static std::string GetProfileFileName(const std::string& profileName) {
        return GetSettings().ProfilePrefix() + profileName;
    }

    /// The build kind: the running App's, else the one compiled in.
    static bool IsDevBuild();
    /// The key the settings choose for this build kind (0: no scrambling).
    static int GetEncryptionKeyWithCurrentSettings();
    /// The keys a save may have been written with, this build's first: development and release builds
    /// scramble differently, and a profile moves between them (a tester's device, a downgrade).
    static std::vector<int> ReadableKeys();

    /// Raised to throw every save away; each store then starts over with a fresh save.
    static inline engine::Event<> OnSavesDeleted;

    /// Holds the commit of every change back until the outermost transaction ends (also by an exception).
    class Batch {
    public:
        Batch() { BeginTransaction(); }
        ~Batch() { EndTransaction(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };
    static void BeginTransaction() { ++s_transactionDepth; }
    /// The outermost end commits every store that changed.
    static void EndTransaction();
    /// Whether a transaction is holding commits back.
    static bool IsBatching() { return s_transactionDepth > 0; }

    /// Waits until everything committed is on disk (or failed one more try): true when all of it is written.
    /// Reports what the writer did meanwhile.
    static bool Flush();
    /// The file layer of every write from now on (tests record, fail or stop writes through it; runs on the
    /// writer thread); null restores the atomic replace. Waits for the writes of the previous layer first; a
    /// snapshot it refused stays waiting and is tried through the new one.
    static void SetFileLayer(SaveWriter::FileLayer layer);
    /// The store's own file layer: the folder made when missing, then the file replaced atomically.
    static engine::Status WriteWholeFile(const std::filesystem::path& path, const std::string& bytes);
    /// Snapshots handed to the writer in this process: what the game asked to write, one a transaction that
    /// changed something (the same for the same play, where the files written depend on the disk's pace).
    static std::uint64_t SnapshotsSaved() { return s_snapshots; }
    /// Files the writer has put on disk in this process (a newer snapshot replaces one not yet started).
    static std::uint64_t FilesWritten();
    /// Writes that failed in this process (each try counts).
    static std::uint64_t WritesFailed() { return s_writesFailed; }
    /// Whether the last write of some file failed and no later one succeeded.
    static bool IsFailing() { return !s_failingPaths.empty(); }
    /// Raised on the main thread when a file of the store cannot be written (the first failure after a
    /// success; the previous file stays), and when every file is written again after failures.
    static inline engine::Event<const std::string&> onWriteFailed;
    static inline engine::Event<> onWritesRecovered;
    /// Logs and raises what the writer did since the last call (the frame does this once per frame).
    static void ReportWrites();
    /// Where the writer runs inline on a real disk, the least time between two writes of one file (see
    /// SaveWriter::SetPause); the platform says (engine::DataDirectory::WritePause).
    static void SetWritePause(SaveWriter::Clock::duration pause);
    /// Writes what the pause held back and is due now (the frame does this once per frame).
    static void WriteDue();
    /// Called on the main thread when files of the store have reached the disk (once per report that saw
    /// writes): where the disk is an in-memory file system (the browser), the platform persists it there.
    static void SetAfterWrite(std::function<void()> afterWrite) { s_afterWrite = std::move(afterWrite); }

protected:
    /// Every instantiation hands its commit in on first use; EndTransaction calls each.
    static void RegisterCommit(void (*commit)());
    /// Hands `bytes` to the writer unless they are the bytes last handed over for `path`; true when handed.
    static bool Submit(const std::filesystem::path& path, std::string bytes);
    /// Remembers `bytes` as what `path` holds (a file just read), so an unchanged save is not written back.
    static void NoteOnDisk(const std::filesystem::path& path, std::string bytes);
    static void ForgetWritten() { s_lastSubmitted.clear(); }
    /// Opens the frame transaction of the running app, if there is one and it has none yet.
    static void JoinFrameTransactions();
    /// Sets the encryption key and the flushing for the next file operation from the settings.
    static void PrepareWrite();

    static inline std::optional<GameSaverSettings> _settings;

private:
    static SaveWriter& Writer();

    static inline int s_transactionDepth = 0;
    static inline std::vector<void (*)()> s_commits;
    static inline std::map<std::filesystem::path, std::string> s_lastSubmitted;
    static inline std::map<std::filesystem::path, std::string> s_failingPaths;
    static inline std::uint64_t s_writesFailed = 0;
    static inline std::uint64_t s_snapshots = 0;
    static inline std::atomic<bool> s_syncWrites{true};
    static inline std::function<void()> s_afterWrite;
    static inline SaveWriter::Clock::duration s_writePause{};
};

} // namespace Quillon::GameSaver
