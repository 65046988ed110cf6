#pragma once
// One sound the game asked to play, as the null audio server remembers it for tests.

#include <string>

#include "engine/audio/AudioServer.h"

namespace engine {

struct PlayedSound {
    std::string clip;
    AudioServer::SourceId source = 0;
    /// The source's volume and pitch when it started, and the voice's own volume scale.
    float volume = 1.0f;
    float pitch = 1.0f;
    float volumeScale = 1.0f;
    bool loop = false;
    long frame = 0;
};

} // namespace engine
