/*
 * Opens an SDL output device and lets its callback pull frames from the inherited mixer. Open
 * starts the subsystem, opens the device paused, builds the server from the format obtained, links
 * the two and only then unpauses. The destructor closes the device before the mixer goes.
 */
#include "engine/audio/sdl/SdlAudioServer.h"

#include <SDL.h>

namespace engine {

Result<std::unique_ptr<SdlAudioServer>> SdlAudioServer::Open(Settings settings) {
    using R = Result<std::unique_ptr<SdlAudioServer>>;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return R::Fail(std::string("cannot start SDL audio: ") + SDL_GetError());

    SDL_AudioSpec want{};
    want.freq = settings.sampleRate > 0 ? settings.sampleRate : 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = static_cast<Uint16>(settings.bufferFrames > 0 ? settings.bufferFrames : 512);
    want.callback = &SdlAudioServer::Callback;
    // The device starts paused, so the callback cannot run before the server it feeds exists.
    auto link = std::make_unique<CallbackLink>();
    // The server needs the obtained rate, known only after opening, so SDL gets this heap link,
    // whose address survives the move into _link.
    want.userdata = link.get();
    SDL_AudioSpec have{};
    SDL_AudioDeviceID device =
        SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0) {
        std::string error = std::string("cannot open an audio device: ") + SDL_GetError();
        // Balances the init above, since no server exists yet whose destructor would do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return R::Fail(error);
    }
    // Only the frequency may differ from the request; SDL converts the rest.
    std::unique_ptr<SdlAudioServer> server(new SdlAudioServer(have.freq, have.channels));
    link->server = server.get();
    server->_link = std::move(link);
    server->_device = device;
    SDL_PauseAudioDevice(device, 0);
    return R(std::move(server));
}

SdlAudioServer::~SdlAudioServer() {
    if (_device != 0) {
        // Closing waits for a running callback, so the mixer is never used after this.
        SDL_CloseAudioDevice(_device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

const char* SdlAudioServer::DriverName() const {
    const char* name = SDL_GetCurrentAudioDriver();
    return name ? name : "";
}

void SdlAudioServer::Callback(void* link, unsigned char* stream, int bytes) {
    auto* server = static_cast<CallbackLink*>(link)->server;
    // 4096 bytes of stereo float make 512 frames.
    const int frames = bytes / static_cast<int>(sizeof(float) * server->Channels());
    server->MixLocked(reinterpret_cast<float*>(stream), frames);
}

} // namespace engine
