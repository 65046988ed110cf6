#pragma once
// What every instantiation of the save store shares: the settings in use (looked up once) and the
// notification that the saves were deleted, on which every store starts over.

#include <optional>
#include <string>
#include <vector>

#include "Quillon/GameSaver/GameSaverSettings.h"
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

protected:
    static inline std::optional<GameSaverSettings> _settings;
};

} // namespace Quillon::GameSaver
