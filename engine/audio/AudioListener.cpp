/*
 * Reads and sets the master volume on the current audio system's server, keeping no copy itself.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

float AudioListener::Volume() {
    return AudioSystem::Current().Server().MasterVolume();
}

void AudioListener::SetVolume(float volume) {
    AudioSystem::Current().Server().SetMasterVolume(volume);
}

} // namespace engine
