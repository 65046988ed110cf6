/*
 * Holds validated float samples and builds them from WAV files. LoadWav has SDL decode the file,
 * converts the data to mono or stereo floats at the file's own rate, and hands them to the
 * constructor, which has the last say on the format and cleans the samples. File problems come
 * back as a failed Result, while bad constructor arguments are logged and leave an empty clip.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : _name(std::move(name)) {
    // The channel test comes before the modulo, so a channel count of 0 never reaches the
    // division.
    if (sampleRate < kMinSampleRate || sampleRate > kMaxSampleRate || (channels != 1 && channels != 2) ||
        samples.size() % static_cast<std::size_t>(channels) != 0) {
        Log::Error("Audio clip '" + _name + "': invalid format (" + std::to_string(sampleRate) + " Hz, " +
                   std::to_string(channels) + " channels, " + std::to_string(samples.size()) +
                   " samples); the clip is empty");
        // Leaves the default rate, channel count and zero frames in place, so Length still divides
        // by a non-zero rate and gives 0.
        return;
    }
    // A NaN or infinity would poison every mix it joins.
    for (float& s : samples)
        if (!std::isfinite(s)) s = 0.0f;
    _sampleRate = sampleRate;
    _channels = channels;
    _frames = samples.size() / static_cast<std::size_t>(channels);
    _samples = std::move(samples);
}

// An empty clip has a peak of 0.
float AudioClip::Peak() const {
    float peak = 0.0f;
    for (float s : _samples)
        peak = std::max(peak, std::fabs(s));
    return peak;
}

Result<std::shared_ptr<const AudioClip>> AudioClip::LoadWav(const std::filesystem::path& path,
                                                            std::string name) {
    using R = Result<std::shared_ptr<const AudioClip>>;
    const std::string file = path.string();
    if (name.empty()) name = path.stem().string();

    SDL_AudioSpec wav{};
    Uint8* raw = nullptr;
    Uint32 rawLength = 0;
    if (!SDL_LoadWAV(file.c_str(), &wav, &raw, &rawLength))
        return R::Fail("cannot load the WAV file " + file + ": " + SDL_GetError());
    // SDL_FreeWAV on every path from here.
    struct Freer {
        Uint8* p;
        ~Freer() { SDL_FreeWAV(p); }
    } freer{raw};

    if (wav.channels < 1 || wav.freq < kMinSampleRate || wav.freq > kMaxSampleRate)
        return R::Fail("the WAV file " + file + " has an unsupported format (" + std::to_string(wav.freq) +
                       " Hz, " + std::to_string(wav.channels) + " channels)");
    const int outChannels = wav.channels >= 2 ? 2 : 1;

    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, AUDIO_F32SYS,
                          static_cast<Uint8>(outChannels), wav.freq) < 0)
        return R::Fail("cannot convert the WAV file " + file + ": " + SDL_GetError());
    // SDL converts in place, so the buffer must hold the largest intermediate size, len_mult times
    // the input, not just the source bytes.
    std::vector<Uint8> buffer(static_cast<std::size_t>(rawLength) * static_cast<std::size_t>(cvt.len_mult));
    if (rawLength > 0) std::memcpy(buffer.data(), raw, rawLength);
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(rawLength);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0)
        return R::Fail("cannot convert the WAV file " + file + ": " + SDL_GetError());
    // len_cvt is the size after conversion; when none was needed, the copied input already is the
    // result.
    const std::size_t bytes = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : rawLength;

    std::vector<float> samples(bytes / sizeof(float));
    // Drops an incomplete last frame: 7 stereo samples become 6. The constructor would otherwise
    // reject the whole clip.
    samples.resize(samples.size() - samples.size() % static_cast<std::size_t>(outChannels));
    if (!samples.empty()) std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(float));
    return R(std::make_shared<const AudioClip>(std::move(name), wav.freq, outChannels, std::move(samples)));
}

} // namespace engine
