#pragma once
// The software mixer behind every audio server: sources (a volume, a pitch and a pause switch shared by the
// voices they start) and voices (one clip playing from a position, once or looped, with its own volume
// scale). Mix() writes interleaved float frames at the mixer's rate; clips are resampled by linear
// interpolation at pitch × clip rate / mixer rate (positions in exact fixed point). Gain changes (start,
// volume, pause, stop) ramp over a few frames (about a millisecond by default) so that nothing clicks.
//
// Not thread-safe by itself: the audio servers serialise calls and the device callback.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioLimiter.h"

namespace engine {

class AudioClip;

class AudioMixer {
public:
    using SourceId = std::uint32_t;
    using VoiceId = std::uint32_t;
    static constexpr int kMaxVoices = 64;
    static constexpr float kMaxPitch = 16.0f;

    explicit AudioMixer(int sampleRate = 48000, int channels = 2);

    int SampleRate() const { return _sampleRate; }
    int Channels() const { return _channels; }
    /// Frames over which a gain change (0 → 1 at most) ramps; 0 switches at once.
    void SetRampFrames(int frames) { _rampFrames = frames < 0 ? 0 : frames; }
    int RampFrames() const { return _rampFrames; }

    SourceId CreateSource();
    /// Stops the source's voices (they fade out) and forgets it.
    void DestroySource(SourceId source);
    bool HasSource(SourceId source) const;
    /// Volume 0..1, pitch 0..kMaxPitch (0 holds the voices still); both apply to voices already playing.
    void SetSourceVolume(SourceId source, float volume);
    void SetSourcePitch(SourceId source, float pitch);
    void SetSourcePaused(SourceId source, bool paused);
    float SourceVolume(SourceId source) const;
    float SourcePitch(SourceId source) const;
    bool SourcePaused(SourceId source) const;
    void StopSource(SourceId source);
    /// Voices of the source that have not ended or been stopped (paused ones count).
    int ActiveVoiceCount(SourceId source) const;

    /// Starts `clip` on `source`; 0 when the source is unknown or the clip is empty. When kMaxVoices already
    /// sound, the oldest one-shot (else the oldest voice) gives way.
    VoiceId Play(SourceId source, std::shared_ptr<const AudioClip> clip, float volumeScale, bool loop);
    void StopVoice(VoiceId voice);
    void SetVoiceLoop(VoiceId voice, bool loop);
    /// Not ended and not stopped.
    bool IsVoiceActive(VoiceId voice) const;
    /// Seconds into the voice's clip (0 for an unknown voice).
    double VoicePosition(VoiceId voice) const;
    /// Voices still producing sound, including ones fading out.
    int VoiceCount() const { return static_cast<int>(_voices.size()); }

    /// The listener's volume, 0..1, applied to the whole mix.
    void SetMasterVolume(float volume);
    float MasterVolume() const { return _master; }

    /// Overwrites `frames` interleaved frames of `out` with the mix (through the limiter, so always below
    /// full scale) and advances playback.
    void Mix(float* out, int frames);
    /// Advances playback by `frames` exactly as Mix does (positions, ramps, ends), without the samples: for
    /// a listener nobody hears.
    void Advance(int frames);

private:
    struct Source {
        float volume = 1.0f;
        float pitch = 1.0f;
        bool paused = false;
        bool destroyed = false;
        int voices = 0;
    };
    struct Voice {
        VoiceId id = 0;
        SourceId sourceId = 0;
        Source* source = nullptr;
        std::shared_ptr<const AudioClip> clip;
        /// Frames into the clip, 32.32 fixed point: long loops never drift.
        std::uint64_t position = 0;
        float volumeScale = 1.0f;
        float gain = 0.0f;
        bool loop = false;
        bool stopping = false;
    };

    Source* FindSource(SourceId id);
    const Source* FindSource(SourceId id) const;
    Voice* FindVoice(VoiceId id);
    const Voice* FindVoice(VoiceId id) const;
    /// How a voice moves on in each frame: its clip's length and step (32.32), the gain it ramps to and by.
    struct Motion {
        std::uint64_t length = 0, step = 0;
        float target = 0, rampStep = 0;
    };
    Motion MotionOf(const Voice& v) const;
    /// One frame's step of the voice's gain towards the target.
    static void Ramp(Voice& v, const Motion& m);
    /// Mixes one voice into `out`; false when the voice has ended.
    bool MixVoice(Voice& v, float* out, int frames);
    /// MixVoice's motion without its samples.
    bool AdvanceVoice(Voice& v, int frames);
    void RemoveVoiceAt(std::size_t index);

    int _sampleRate;
    int _channels;
    int _rampFrames = 64;
    float _master = 1.0f;
    AudioLimiter _limiter;
    SourceId _nextSource = 1;
    VoiceId _nextVoice = 1;
    // Node-based, so Voice::source stays valid while other sources come and go.
    std::unordered_map<SourceId, Source> _sources;
    std::vector<Voice> _voices;
};

} // namespace engine
