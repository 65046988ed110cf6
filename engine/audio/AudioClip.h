#pragma once
// A sound as PCM float samples (interleaved, mono or stereo) at its own sample rate, made by synthesis or
// loaded from a WAV file. Clips are immutable once made and shared (std::shared_ptr) between the library,
// the sources that use them and the mixer voices playing them, so a clip outlives every voice that plays it.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace engine {

class AudioClip {
public:
    static constexpr int kMinSampleRate = 1000;
    static constexpr int kMaxSampleRate = 384000;

    /// `samples` interleaved, `channels` 1 or 2. Invalid arguments log an error and make an empty clip.
    AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);

    /// Reads a WAV file (any format SDL reads) and converts it to float samples at its own rate; WAVs with
    /// more than two channels are mixed down to stereo. The error names the file and what is wrong.
    static Result<std::shared_ptr<const AudioClip>> LoadWav(const std::filesystem::path& path,
                                                            std::string name = {});

    const std::string& Name() const { return _name; }
    int SampleRate() const { return _sampleRate; }
    int Channels() const { return _channels; }
    std::size_t Frames() const { return _frames; }
    /// Seconds at pitch 1.
    double Length() const { return static_cast<double>(_frames) / _sampleRate; }
    const std::vector<float>& Samples() const { return _samples; }
    float Sample(std::size_t frame, int channel) const { return _samples[frame * _channels + channel]; }
    /// Largest absolute sample.
    float Peak() const;

private:
    std::string _name;
    int _sampleRate = 44100;
    int _channels = 1;
    std::size_t _frames = 0;
    std::vector<float> _samples;
};

} // namespace engine
