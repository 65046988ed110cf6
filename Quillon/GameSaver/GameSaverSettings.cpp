/*
 * Loads the save settings, checks them and builds the paths the save store uses. Read only copies
 * fields; OnLoaded then judges the values, and the path functions join them without checking
 * again.
 */
#include "Quillon/GameSaver/GameSaverSettings.h"

#include "engine/assets/AssetReader.h"
#include "engine/platform/Files.h"

namespace Quillon::GameSaver {

namespace {
// Both kinds of slash are refused on every platform, so a settings file is judged alike
// everywhere. "SData" passes; "a/b" and ".." do not.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}
} // namespace

void GameSaverSettings::Read(engine::AssetReader& r) {
    r.Field("_saveName", _saveName);
    r.Field("_profilePrefix", _profilePrefix);
    r.Field("_defaultProfileName", _defaultProfileName);
    r.Field("_savesRelativeDirectory", _savesRelativeDirectory);
    r.Ignore("_saveOverride");
    r.Ignore("_profileOverrides");
    r.Field("_encryptInDevBuilds", _encryptInDevBuilds);
    r.Field("_encryptInRelease", _encryptInRelease);
    r.Field("_encryptionKey", _encryptionKey);
    r.Field("_syncWrites", _syncWrites);
}

void GameSaverSettings::OnLoaded(engine::AssetReader& r) {
    // The save must stay inside the data directory: a name is one path element, the folder a relative path
    // that does not climb out.
    if (!IsPlainName(_saveName)) r.Fail("_saveName", "must be a plain file name");
    // Looser than the check on the save name: an empty prefix is allowed, because a profile name
    // is appended to it.
    if (_profilePrefix.find_first_of("/\\") != std::string::npos)
        r.Fail("_profilePrefix", "must not contain a path separator");
    std::filesystem::path dir(_savesRelativeDirectory);
    if (dir.is_absolute()) r.Fail("_savesRelativeDirectory", "must be relative to the data directory");
    // Compared element by element: "a..b" passes as an ordinary name, while "Prog/../x" is refused
    // even though it would end up inside.
    for (const auto& part : dir)
        if (part == "..") r.Fail("_savesRelativeDirectory", "must not leave the data directory");
}

std::filesystem::path GameSaverSettings::SavesFullDirectory() const {
    // Joining with an absolute path would discard the data directory, which is why OnLoaded
    // refuses one.
    return engine::DataDirectory::Get() / _savesRelativeDirectory;
}

std::filesystem::path GameSaverSettings::SavePath() const {
    return SavesFullDirectory() / (_saveName + ".json");
}

const GameSaverSettings& GameSaverSettings::DefaultSettings() {
    static const GameSaverSettings defaults;
    return defaults;
}

} // namespace Quillon::GameSaver
