#include "engine/audio/AudioSystem.h"

#include "engine/audio/NullAudioServer.h"
#include "engine/audio/SdlAudioServer.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/App.h"

namespace engine {

namespace {
std::unique_ptr<AudioServer> ChooseServer() {
    if (!App::Exists() || App::Current().IsHeadless()) return std::make_unique<NullAudioServer>();
    auto sdl = SdlAudioServer::Open();
    if (!sdl) {
        Log::Error("Audio: " + sdl.error() + "; the game runs without sound");
        return std::make_unique<NullAudioServer>();
    }
    Log::Info(std::string("Audio: playing through SDL's ") + sdl.value()->DriverName() + " driver at " +
              std::to_string(sdl.value()->SampleRate()) + " Hz");
    return std::move(sdl.value());
}
} // namespace

AudioSystem::AudioSystem() : _server(ChooseServer()) {}

AudioSystem::AudioSystem(std::unique_ptr<AudioServer> server)
    : _server(server ? std::move(server) : std::make_unique<NullAudioServer>()) {}

AudioSystem::~AudioSystem() = default;

AudioSystem& AudioSystem::Current() {
    return Runtime::Current().GetOrAddSubsystem<AudioSystem>();
}

AudioSystem* AudioSystem::Find() {
    return Runtime::Exists() ? Runtime::Current().FindSubsystem<AudioSystem>() : nullptr;
}

void AudioSystem::InstallAtStart() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    App::AddPlatformInstaller([](App&) { Current(); });
}

NullAudioServer* AudioSystem::NullServer() {
    return dynamic_cast<NullAudioServer*>(_server.get());
}

void AudioSystem::UseServer(std::unique_ptr<AudioServer> server) {
    if (!server) return;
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
