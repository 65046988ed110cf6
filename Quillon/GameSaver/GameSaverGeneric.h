#pragma once
// The save store over one save type and one profile type: a single process-wide save object, read lazily
// from its JSON file on first access (or made with its defaults and written at once), written as a whole
// when a transaction that changed it ends (GameSaverBase.h: one write per action or frame, none when
// nothing changed; the disk work happens on the writer thread, SaveWriter.h). The file operations never take
// the game down:
// - an unreadable file is moved aside ("<file>.broken-N") before a fresh save replaces it;
// - a failed write is logged once and leaves the previous file intact; the writer tries again;
// - every write replaces the file atomically, so a crash leaves the old or the new save;
// - a file of the store is read only after the writes waiting for it are done.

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

    /// Reports that the live save changed. Inside a transaction (a frame of the running app, a Batch) the
    /// save is committed when the outermost one ends; outside, at once. Before the first access there is
    /// nothing to write, and the file is left alone rather than emptied.
    static void SaveChanged() {
        EnsureSubscribed();
        ForgetIfMoved();
        if (!s_save) return;
        JoinFrameTransactions();
        if (IsBatching()) {
            s_changed = true;
            return;
        }
        CommitSave();
    }

    /// Whether a change of the live save waits for the end of a transaction.
    static bool HasUncommittedChange() { return s_changed; }

    /// The profile held under `name`, read from its file (or made with its defaults) on first access.
    static TProfile& Profile(const std::string& name) {
        EnsureSubscribed();
        auto& slot = s_profiles[name];
        if (!slot) {
            Flush();
            auto loaded = JsonSaver::LoadJson<TProfile>(GetSettings().SavesFullDirectory(),
                                                        GetProfileFileName(name), ReadableKeys());
            if (loaded.outcome == LoadOutcome::Unreadable)
                MoveAside(JsonSaver::PathOf(GetSettings().SavesFullDirectory(), GetProfileFileName(name)));
            slot = loaded.object ? std::move(loaded.object) : std::make_unique<TProfile>();
            if constexpr (std::is_base_of_v<ISaveLoadReciever, TProfile>)
                if (loaded.outcome == LoadOutcome::Loaded) slot->OnAfterDeserialize();
            const auto path = JsonSaver::PathOf(GetSettings().SavesFullDirectory(), GetProfileFileName(name));
            if (WrittenByOtherBuildKind(loaded))
                SaveProfileToDisc(name);
            else if (loaded.outcome == LoadOutcome::Loaded)
                NoteOnDisk(path, std::move(loaded.bytes));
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

    /// Forgets the live save and profiles without committing anything more (tests and tools); what was
    /// committed is written first, so the next access reads the file again as the store left it.
    static void Unload() {
        Flush();
        s_save.reset();
        s_profiles.clear();
        s_loadedFrom.clear();
        s_changed = false; // the change held back belonged to the save just forgotten
        ForgetWritten();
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
        Flush();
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
        if (WrittenByOtherBuildKind(loaded))
            SaveToDisc();
        else if (s_save)
            NoteOnDisk(settings.SavePath(), std::move(loaded.bytes));
    }

    /// Serialises the live save and hands it to the writer; true when it differed from the last snapshot.
    static bool SaveToDisc() {
        if constexpr (std::is_base_of_v<ISaveLoadReciever, TSave>)
            if (s_save) s_save->OnBeforeSerialize();
        PrepareWrite();
        return Submit(GetSettings().SavePath(), Encoded(s_save.get()));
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
        Submit(JsonSaver::PathOf(GetSettings().SavesFullDirectory(), GetProfileFileName(name)),
               Encoded(it->second.get()));
    }

    /// Throws the save and every profile away: each is written empty, so the next access starts afresh.
    static void SavesDeleted() {
        s_save.reset();
        for (auto& [name, profile] : s_profiles) {
            profile.reset();
            SaveProfile(name);
        }
        CommitSave();
    }

private:
    /// The file's bytes for `object` (nullptr: an empty file) under this build's key.
    template <class T>
    static std::string Encoded(const T* object) {
        return JsonSaver::EncodeForFile(object ? RecordJson::Write(*object) : std::string(),
                                        GetEncryptionKeyWithCurrentSettings());
    }

    /// Writes the live save now: the hooks run around it; OnSavedSave only when a snapshot was handed over.
    static void CommitSave() {
        s_changed = false;
        if (OnBeforeSavingSave) OnBeforeSavingSave();
        if (SaveToDisc() && OnSavedSave) OnSavedSave();
    }

    /// The end of the outermost transaction.
    static void CommitIfChanged() {
        if (!s_changed) return;
        if (s_save)
            CommitSave();
        else
            s_changed = false;
    }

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
        RegisterCommit(&CommitIfChanged);
    }

    static inline std::unique_ptr<TSave> s_save;
    static inline std::map<std::string, std::unique_ptr<TProfile>> s_profiles;
    static inline std::filesystem::path s_loadedFrom;
    static inline bool s_subscribed = false;
    static inline bool s_changed = false;
};

} // namespace Quillon::GameSaver
