#pragma once
// The save store over one save type and one profile type: a single process-wide save object, read lazily
// from its JSON file on first access (or made with its defaults and written at once), rewritten as a whole
// on every SaveChanged(). The file operations never take the game down:
// - an unreadable file is moved aside ("<file>.broken-N") before a fresh save replaces it;
// - a failed write is logged and leaves the previous file intact; the next SaveChanged() tries again;
// - every write replaces the file atomically, so a crash leaves the old or the new save;
// - a change made of several steps holds its writes back with a Batch and reaches the file in one write.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "Quillon/GameSaver/GameSaverBase.h"
#include "Quillon/GameSaver/ISaveLoadReciever.h"
#include "Quillon/GameSaver/JsonSaver.h"
#include "engine/core/Log.h"

namespace Quillon::GameSaver {

template <class TSave, class TProfile>
class GameSaverGeneric : public GameSaverBase {
public:
    /// The live save, loaded (or created) on first access.
    static TSave& Save() {
        EnsureSubscribed();
        ForgetIfMoved();
        if (!s_save) LoadSaveFromFile();
        return *s_save;
    }
    static bool IsLoaded() {
        ForgetIfMoved();
        return s_save != nullptr;
    }
    /// Whole save files written so far by this process (a measure of what the game costs the disk).
    static std::uint64_t FilesWritten() { return s_filesWritten; }

    /// Writes the live save now (inside a Batch: when the outermost batch ends). Before the first access
    /// there is nothing to write, and the file is left alone rather than emptied.
    static void SaveChanged() {
        EnsureSubscribed();
        ForgetIfMoved();
        if (!s_save) return;
        if (s_batchDepth > 0) {
            s_batchPending = true;
            return;
        }
        if (OnBeforeSavingSave) OnBeforeSavingSave();
        SaveToDisc();
        if (OnSavedSave) OnSavedSave();
    }

    /// While a batch lives, SaveChanged only notes that the save changed; the outermost batch writes it once
    /// when it ends (also when it ends by an exception), if anything asked. So a change of several steps
    /// (coins taken, a counter raised, a ball placed) is on disk whole or not at all: a process that dies
    /// in between leaves the file as it was before the first step.
    class Batch {
    public:
        Batch() { ++s_batchDepth; }
        ~Batch() {
            if (--s_batchDepth > 0 || !s_batchPending) return;
            s_batchPending = false;
            SaveChanged();
        }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };
    /// Whether a batch is holding writes back.
    static bool IsBatching() { return s_batchDepth > 0; }

    /// The profile held under `name`, read from its file (or made with its defaults) on first access.
    static TProfile& Profile(const std::string& name) {
        EnsureSubscribed();
        auto& slot = s_profiles[name];
        if (!slot) {
            auto loaded = JsonSaver::LoadJson<TProfile>(GetSettings().SavesFullDirectory(),
                                                        GetProfileFileName(name), ReadableKeys());
            if (loaded.outcome == LoadOutcome::Unreadable)
                MoveAside(JsonSaver::PathOf(GetSettings().SavesFullDirectory(), GetProfileFileName(name)));
            slot = loaded.object ? std::move(loaded.object) : std::make_unique<TProfile>();
            if constexpr (std::is_base_of_v<ISaveLoadReciever, TProfile>)
                if (loaded.outcome == LoadOutcome::Loaded) slot->OnAfterDeserialize();
            if (WrittenByOtherBuildKind(loaded)) SaveProfileToDisc(name);
        }
        return *slot;
    }

    /// Writes the profile held under `name`; the name must have been used with Profile() (or reset).
    static void SaveProfile(const std::string& name) {
        EnsureSubscribed();
        if (OnBeforeSavingProfile) OnBeforeSavingProfile(name);
        SaveProfileToDisc(name);
        if (OnSavedProfile) OnSavedProfile(name);
    }

    /// Forgets the live save and profiles without writing anything (tests and tools); the next access
    /// reads the file again.
    static void Unload() {
        s_save.reset();
        s_profiles.clear();
        s_loadedFrom.clear();
        s_batchPending = false; // the change held back belonged to the save just forgotten
    }

    static inline std::function<void()> OnBeforeSavingSave;
    static inline std::function<void()> OnSavedSave;
    static inline std::function<void()> OnBeforeLoadSave;
    static inline std::function<void()> OnLoadedSave;
    static inline std::function<void(const std::string&)> OnBeforeSavingProfile;
    static inline std::function<void(const std::string&)> OnSavedProfile;

protected:
    static void LoadSaveFromFile() {
        s_loadedFrom = GetSettings().SavePath();
        if (OnBeforeLoadSave) OnBeforeLoadSave();
        LoadSaveFromDisc();
        if (!s_save) {
            s_save = std::make_unique<TSave>();
            SaveToDisc();
        }
        if (OnLoadedSave) OnLoadedSave();
    }

    static void LoadSaveFromDisc() {
        const auto& settings = GetSettings();
        auto loaded =
            JsonSaver::LoadJson<TSave>(settings.SavesFullDirectory(), settings.SaveName(), ReadableKeys());
        if (loaded.outcome == LoadOutcome::Unreadable) MoveAside(settings.SavePath());
        s_save = std::move(loaded.object);
        if constexpr (std::is_base_of_v<ISaveLoadReciever, TSave>)
            if (s_save) s_save->OnAfterDeserialize();
        if (WrittenByOtherBuildKind(loaded)) SaveToDisc();
    }

    static void SaveToDisc() {
        if constexpr (std::is_base_of_v<ISaveLoadReciever, TSave>)
            if (s_save) s_save->OnBeforeSerialize();
        const auto& settings = GetSettings();
        PrepareWrite();
        if (auto st = JsonSaver::SaveToJson(s_save.get(), settings.SavesFullDirectory(), settings.SaveName());
            !st)
            engine::Log::Error(std::string("The save could not be written, ") +
                               (std::filesystem::is_regular_file(settings.SavePath())
                                    ? "the previous one is kept: "
                                    : "and there is no earlier save to fall back on: ") +
                               st.error());
        else
            ++s_filesWritten;
    }

    static void SaveProfileToDisc(const std::string& name) {
        auto it = s_profiles.find(name);
        if (it == s_profiles.end()) {
            engine::Log::Error("No profile named '" + name + "' to save");
            return;
        }
        if constexpr (std::is_base_of_v<ISaveLoadReciever, TProfile>)
            if (it->second) it->second->OnBeforeSerialize();
        PrepareWrite();
        if (auto st = JsonSaver::SaveToJson(it->second.get(), GetSettings().SavesFullDirectory(),
                                            GetProfileFileName(name));
            !st)
            engine::Log::Error("The profile '" + name + "' could not be written: " + st.error());
    }

    /// Throws the save and every profile away: each is written empty, so the next access starts afresh.
    static void SavesDeleted() {
        s_save.reset();
        for (auto& [name, profile] : s_profiles) {
            profile.reset();
            SaveProfile(name);
        }
        if (OnBeforeSavingSave) OnBeforeSavingSave();
        SaveToDisc();
        if (OnSavedSave) OnSavedSave();
    }

private:
    // A file the other build kind wrote is taken over in this build's own form at once, so it is read
    // with this build's key from then on.
    template <class T>
    static bool WrittenByOtherBuildKind(const LoadResult<T>& loaded) {
        if (loaded.outcome != LoadOutcome::Loaded || loaded.key == GetEncryptionKeyWithCurrentSettings())
            return false;
        engine::Log::Info(std::string("The save was written ") +
                          (loaded.key == 0 ? "without scrambling" : "scrambled") +
                          " by another kind of build; " + "it is rewritten in this build's form");
        return true;
    }

    static void PrepareWrite() {
        JsonSaver::EncryptionKey = GetEncryptionKeyWithCurrentSettings();
        JsonSaver::SyncWrites = GetSettings().SyncWrites();
    }

    static void MoveAside(const std::filesystem::path& path) {
        if (auto moved = JsonSaver::MoveAside(path))
            engine::Log::Info("The unreadable file was kept as " + moved->string());
        else
            engine::Log::Error(moved.error());
    }

    // The live save belongs to the file it came from. When the data directory is pointed elsewhere (a test
    // or a tool starting over on another folder) it is that folder's save that counts from then on.
    static void ForgetIfMoved() {
        if (s_save && s_loadedFrom != GetSettings().SavePath()) Unload();
    }

    static void EnsureSubscribed() {
        if (s_subscribed) return;
        s_subscribed = true;
        OnSavesDeleted.SubscribeUnowned([] { SavesDeleted(); });
    }

    static inline std::unique_ptr<TSave> s_save;
    static inline std::map<std::string, std::unique_ptr<TProfile>> s_profiles;
    static inline std::filesystem::path s_loadedFrom;
    static inline bool s_subscribed = false;
    static inline int s_batchDepth = 0;
    static inline std::uint64_t s_filesWritten = 0;
    static inline bool s_batchPending = false;
};

} // namespace Quillon::GameSaver
