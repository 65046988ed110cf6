#pragma once
// The per-frame audio service: owns the audio server and clocks it once per frame. The app chooses the
// server at start (the SDL device in a windowed run, the null server headless or when no device opens);
// created on first use through AudioSystem::Current() with the null server otherwise.

#include <memory>

#include "engine/audio/AudioServer.h"
#include "engine/core/Subsystem.h"

namespace engine {

class NullAudioServer;

class AudioSystem : public Subsystem {
public:
    /// With the null server.
    AudioSystem();
    /// With `server` (null: the null server).
    explicit AudioSystem(std::unique_ptr<AudioServer> server);
    ~AudioSystem() override;

    /// The running engine's audio system, created on first use.
    static AudioSystem& Current();
    /// The running engine's audio system if it was created, else nullptr (never creates one).
    static AudioSystem* Find();

    AudioServer& Server() { return *_server; }
    /// The server when it is the null one (headless runs and tests), else nullptr.
    NullAudioServer* NullServer();
    /// Replaces the server (tests, ports). Sources notice on their next call and start afresh there.
    void UseServer(std::unique_ptr<AudioServer> server);
    /// Changes whenever the server is replaced.
    unsigned Generation() const { return _generation; }

    void OnEndFrame() override;
    int Order() const override { return 1000; }

private:
    std::unique_ptr<AudioServer> _server;
    unsigned _generation = 1;
};

} // namespace engine
