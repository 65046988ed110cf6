#include "Quillon/GameSaver/GameSaverBase.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>

#include <pthread.h>

#include "Quillon/GameSaver/FrameTransaction.h"
#include "Quillon/GameSaver/JsonSaver.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/BuildKind.h"

namespace Quillon::GameSaver {

namespace {
// The writer and its layer are never destroyed with the other statics: an app kept in a static (a
// benchmark's, a tool's) shuts down, and flushes, after statics made later than it are gone. The process's
// exit flushes them instead (atexit, registered when the first writer starts).
SaveWriter*& SharedWriter() {
    static SaveWriter* writer = nullptr;
    return writer;
}
// The layer tests chose; read by the writer thread at each write, set by the main thread.
std::mutex& LayerMutex() {
    static auto* mutex = new std::mutex();
    return *mutex;
}
SaveWriter::FileLayer& ChosenLayer() {
    static auto* layer = new SaveWriter::FileLayer();
    return *layer;
}
} // namespace

// A failed lookup is cached as well: the defaults stay until SetSettings is called. The returned
// reference points into _settings and dies when that is reset.
const GameSaverSettings& GameSaverBase::GetSettings() {
    if (_settings) return *_settings;
    const GameSaverSettings* found = nullptr;
    try {
        found = engine::AssetDatabase::LoadResource<GameSaverSettings>("GameSaverSettings");
    } catch (const engine::AssetError& e) {
        engine::Log::Error(std::string("GameSaverSettings cannot be used, the defaults apply: ") + e.what());
    }
    // A copy, so the settings in use outlive any reload of the asset database.
    _settings = found ? *found : GameSaverSettings::DefaultSettings();
    return *_settings;
}

bool GameSaverBase::IsDevBuild() {
    return engine::BuildKind::IsDev();
}

int GameSaverBase::GetEncryptionKeyWithCurrentSettings() {
    const auto& s = GetSettings();
    const bool encrypt = IsDevBuild() ? s.EncryptInDevBuilds() : s.EncryptInRelease();
    return encrypt ? s.EncryptionKey() : 0;
}

// Duplicates are dropped while the order is kept. With key 7 and scrambling in release only, a
// release build gets {7, 0} and a development build {0, 7}; a configured key of 0 leaves just {0}.
std::vector<int> GameSaverBase::ReadableKeys() {
    const int own = GetEncryptionKeyWithCurrentSettings();
    const int configured = GetSettings().EncryptionKey();
    std::vector<int> keys{own};
    for (int other : {0, configured})
        if (std::find(keys.begin(), keys.end(), other) == keys.end()) keys.push_back(other);
    return keys;
}

void GameSaverBase::EndTransaction() {
    if (s_transactionDepth <= 0) {
        engine::Log::Error("A save transaction was ended that was never begun");
        return;
    }
    if (--s_transactionDepth > 0) return;
    // A commit may register another store (first use from a hook); the index loop sees it too.
    for (std::size_t i = 0; i < s_commits.size(); ++i)
        s_commits[i]();
}

void GameSaverBase::RegisterCommit(void (*commit)()) {
    if (std::find(s_commits.begin(), s_commits.end(), commit) == s_commits.end()) s_commits.push_back(commit);
}

SaveWriter& GameSaverBase::Writer() {
    auto& writer = SharedWriter();
    if (!writer) {
        static const bool registered = [] {
            // A forked child has no writer thread; it lets the parent's writer be and makes its own.
            pthread_atfork(nullptr, nullptr, [] { SharedWriter() = nullptr; });
            std::atexit([] { GameSaverBase::Flush(); });
            return true;
        }();
        (void)registered;
        writer = new SaveWriter(
            [](const std::filesystem::path& path, const std::string& bytes) {
                SaveWriter::FileLayer layer;
                {
                    std::lock_guard lock(LayerMutex());
                    layer = ChosenLayer();
                }
                return layer ? layer(path, bytes) : WriteWholeFile(path, bytes);
            },
#ifdef __EMSCRIPTEN__
            SaveWriter::Mode::Inline // the browser build has no threads
#else
            SaveWriter::Mode::Thread
#endif
        );
        writer->SetPause(s_writePause);
    }
    return *writer;
}

void GameSaverBase::SetWritePause(SaveWriter::Clock::duration pause) {
    s_writePause = pause;
    if (auto& writer = SharedWriter()) writer->SetPause(pause);
}

void GameSaverBase::WriteDue() {
    if (auto& writer = SharedWriter()) writer->WriteDue();
}

engine::Status GameSaverBase::WriteWholeFile(const std::filesystem::path& path, const std::string& bytes) {
    return JsonSaver::WriteBytes(path, bytes, s_syncWrites.load());
}

void GameSaverBase::SetFileLayer(SaveWriter::FileLayer layer) {
    // What waits (a snapshot the old layer refused) stays waiting and is tried through the new layer.
    Flush();
    std::lock_guard lock(LayerMutex());
    ChosenLayer() = std::move(layer);
}

std::uint64_t GameSaverBase::FilesWritten() {
    auto& writer = SharedWriter();
    return writer ? writer->Written() : 0;
}

bool GameSaverBase::Flush() {
    bool written = true;
    if (auto& writer = SharedWriter()) written = writer->Flush();
    ReportWrites();
    return written;
}

bool GameSaverBase::Submit(const std::filesystem::path& path, std::string bytes) {
    auto last = s_lastSubmitted.find(path);
    if (last != s_lastSubmitted.end() && last->second == bytes) return false;
    s_lastSubmitted[path] = bytes;
    ++s_snapshots;
    Writer().Submit(path, std::move(bytes));
    ReportWrites();
    return true;
}

void GameSaverBase::NoteOnDisk(const std::filesystem::path& path, std::string bytes) {
    s_lastSubmitted[path] = std::move(bytes);
}

void GameSaverBase::JoinFrameTransactions() {
    if (!engine::Runtime::Exists()) return;
    auto& runtime = engine::Runtime::Current();
    if (runtime.FindSubsystem<FrameTransaction>()) return;
    auto& frame = runtime.GetOrAddSubsystem<FrameTransaction>();
    // First used in the middle of a frame: this frame's changes are one transaction too.
    if (runtime.InFrame()) frame.Open();
}

void GameSaverBase::PrepareWrite() {
    JsonSaver::EncryptionKey = GetEncryptionKeyWithCurrentSettings();
    JsonSaver::SyncWrites = GetSettings().SyncWrites();
    s_syncWrites = JsonSaver::SyncWrites;
}

void GameSaverBase::ReportWrites() {
    auto& writer = SharedWriter();
    if (!writer) return;
    bool wrote = false;
    for (auto& outcome : writer->TakeOutcomes()) {
        if (outcome.ok()) {
            wrote = true;
            if (s_failingPaths.erase(outcome.path) && s_failingPaths.empty()) {
                engine::Log::Info("The save is written again: " + outcome.path.string());
                onWritesRecovered.Invoke();
            }
            continue;
        }
        ++s_writesFailed;
        // One line when a file starts failing, not one for every retry of a full disk.
        if (!s_failingPaths.emplace(outcome.path, outcome.error).second) continue;
        std::error_code ec;
        const std::string message = std::string("The save could not be written, ") +
                                    (std::filesystem::is_regular_file(outcome.path, ec)
                                         ? "the previous one is kept: "
                                         : "and there is no earlier save to fall back on: ") +
                                    outcome.error;
        engine::Log::Error(message);
        onWriteFailed.Invoke(message);
    }
    if (wrote && s_afterWrite) s_afterWrite();
}

} // namespace Quillon::GameSaver
