#pragma once
// The audio server on an SDL audio device: SDL pulls float frames from our mixer on its own callback thread.
// The device honours SDL_AUDIODRIVER, so SDL_AUDIODRIVER=disk (with SDL_DISKAUDIOFILE) writes the mixed
// output to a file in real time, which is how the tests listen to it.

#include <memory>
#include <string>

#include "engine/audio/mixer/MixerAudioServer.h"
#include "engine/core/Result.h"

namespace engine {

class SdlAudioServer : public MixerAudioServer {
public:
    struct Settings {
        int sampleRate = 48000;
        /// Frames per device callback (latency against callback overhead).
        int bufferFrames = 512;
    };

    /// Starts SDL's audio subsystem and opens the default output device (stereo float), already playing.
    static Result<std::unique_ptr<SdlAudioServer>> Open(Settings settings);
    static Result<std::unique_ptr<SdlAudioServer>> Open() { return Open(Settings{}); }
    ~SdlAudioServer() override;

    std::string_view BackendName() const override { return "sdl"; }
    /// SDL's name of the driver in use ("pulseaudio", "disk", ...).
    const char* DriverName() const;

private:
    SdlAudioServer(int sampleRate, int channels) : MixerAudioServer(sampleRate, channels) {}
    struct CallbackLink {
        SdlAudioServer* server = nullptr;
    };
    static void Callback(void* link, unsigned char* stream, int bytes);

    std::unique_ptr<CallbackLink> _link;
    unsigned _device = 0;
};

} // namespace engine
