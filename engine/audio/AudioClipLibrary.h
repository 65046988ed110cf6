#pragma once
// Audio clips by name, for the whole process: clips registered by code (a game's synthesised sounds) and
// WAV files found as <assets>/audio/<name>.wav. Config assets name their clips and
// resolve them here when they load, so an unknown clip is an error of that asset, raised at once.

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

class AssetReader;

class AudioClipLibrary {
public:
    /// The clip `name`, or nullptr (with an error logged once) when there is none or its file is unreadable.
    static std::shared_ptr<const AudioClip> Find(const std::string& name);
    /// Whether Find would succeed, without logging.
    static bool Exists(const std::string& name);
    /// Adds or replaces a clip under its own name.
    static void Register(std::shared_ptr<const AudioClip> clip);
    /// Forgets registered and loaded clips (tests).
    static void Clear();

    /// Reads the clip name at `key` of a config asset into `out`: null or absent leaves no clip; a name the
    /// library cannot resolve fails the asset with the file and key.
    static void ReadField(AssetReader& reader, const std::string& key, std::shared_ptr<const AudioClip>& out);

private:
    static std::shared_ptr<const AudioClip> Resolve(const std::string& name, std::string* error);
};

} // namespace engine
