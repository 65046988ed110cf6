/*
 * Settles which settings and which scrambling key the save stores work with. GetSettings caches
 * its result, and the key functions go through it, so they follow whatever SetSettings last put in
 * place.
 */
#include "Quillon/GameSaver/GameSaverBase.h"

#include <algorithm>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/platform/BuildKind.h"

namespace Quillon::GameSaver {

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

} // namespace Quillon::GameSaver
