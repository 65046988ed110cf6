#pragma once
// Where the save files live and how they are scrambled. Read from the built-in resource
// "GameSaverSettings" (assets/Resources/GameSaverSettings.json); the defaults below apply when it is absent.
// The editor-only overrides of the save (_saveOverride, _profileOverrides) are accepted in the file and
// ignored: this build has no authoring editor.

#include <filesystem>
#include <string>

#include "engine/assets/ConfigAsset.h"

namespace Quillon::GameSaver {

class GameSaverSettings : public engine::ConfigAsset {
public:
    void Read(engine::AssetReader& reader) override;
    void OnLoaded(engine::AssetReader& reader) override;

    const std::string& SaveName() const { return _saveName; }
    void SetSaveName(std::string name) { _saveName = std::move(name); }
    const std::string& ProfilePrefix() const { return _profilePrefix; }
    const std::string& DefaultProfileName() const { return _defaultProfileName; }
    const std::string& SavesRelativeDirectory() const { return _savesRelativeDirectory; }
    void SetSavesRelativeDirectory(std::string dir) { _savesRelativeDirectory = std::move(dir); }
    bool EncryptInDevBuilds() const { return _encryptInDevBuilds; }
    bool EncryptInRelease() const { return _encryptInRelease; }
    int EncryptionKey() const { return _encryptionKey; }
    /// Flush each written file to the device and its directory after the rename (crash safety).
    bool SyncWrites() const { return _syncWrites; }
    void SetSyncWrites(bool sync) { _syncWrites = sync; }
    void SetEncryption(bool inDevBuilds, bool inRelease, int key) {
        _encryptInDevBuilds = inDevBuilds;
        _encryptInRelease = inRelease;
        _encryptionKey = key;
    }

    /// The persistent data directory joined with SavesRelativeDirectory.
    std::filesystem::path SavesFullDirectory() const;
    /// SavesFullDirectory / (SaveName + ".json").
    std::filesystem::path SavePath() const;

    static const GameSaverSettings& DefaultSettings();

private:
    std::string _saveName = "SData";
    std::string _profilePrefix = "Profile_";
    std::string _defaultProfileName = "Default";
    std::string _savesRelativeDirectory = "Prog";
    bool _encryptInDevBuilds = false;
    bool _encryptInRelease = true;
    int _encryptionKey = -518;
    bool _syncWrites = true;
};

} // namespace Quillon::GameSaver
