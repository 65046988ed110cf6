#pragma once
// Read-only look at the save file for testers and support: where it lives, and the profile it holds as
// indented JSON whichever key the build that wrote it used. Never changes or moves the file.

#include <filesystem>
#include <string>

#include "engine/core/Result.h"

class SaveFileTool {
public:
    struct Decoded {
        /// The profile as the game would load it (defaults for missing keys), indented.
        std::string json;
        /// The key that decoded it (0: the file is not scrambled).
        int key = 0;
    };

    static std::filesystem::path SavePath();
    /// Tries this build's key first, then no scrambling, then the configured key.
    static engine::Result<Decoded> Decode();
};
