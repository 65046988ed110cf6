/*
 * Keeps an audio server in place and hands it the unscaled frame time at the end of each frame. A
 * null server becomes the silent one at construction and is ignored later. The other methods
 * therefore use the pointer unchecked.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/null/NullAudioServer.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

AudioSystem::AudioSystem() : AudioSystem(nullptr) {}

AudioSystem::AudioSystem(std::unique_ptr<AudioServer> server)
    : _server(server ? std::move(server) : std::make_unique<NullAudioServer>()) {}

AudioSystem::~AudioSystem() = default;

AudioSystem& AudioSystem::Current() {
    return Runtime::Current().GetOrAddSubsystem<AudioSystem>();
}

AudioSystem* AudioSystem::Find() {
    return Runtime::Exists() ? Runtime::Current().FindSubsystem<AudioSystem>() : nullptr;
}

NullAudioServer* AudioSystem::NullServer() {
    return dynamic_cast<NullAudioServer*>(_server.get());
}

void AudioSystem::UseServer(std::unique_ptr<AudioServer> server) {
    if (!server) return;
    // Read before the move below, which destroys the old server and its volume with it.
    const float master = _server->MasterVolume();
    _server = std::move(server);
    _server->SetMasterVolume(master);
    ++_generation;
}

void AudioSystem::OnEndFrame() {
    // Sound runs on the wall clock: a paused game (time scale 0) still finishes its clicks.
    _server->Update(Time::unscaledDeltaTime);
}

} // namespace engine
