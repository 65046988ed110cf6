#pragma once
// The platform's sound output as the engine sees it: sources (volume, pitch, pause shared by their voices)
// and voices (a clip playing once or looped). AudioSource components talk only to this interface; the
// backends are the SDL device (SdlAudioServer) and the silent one used headless (NullAudioServer).

#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {

class AudioClip;

class AudioServer {
public:
    using SourceId = std::uint32_t;
    using VoiceId = std::uint32_t;

    virtual ~AudioServer() = default;

    virtual std::string_view BackendName() const = 0;
    /// Output frames per second.
    virtual int SampleRate() const = 0;

    virtual SourceId CreateSource() = 0;
    virtual void DestroySource(SourceId source) = 0;
    virtual void SetSourceVolume(SourceId source, float volume) = 0;
    virtual void SetSourcePitch(SourceId source, float pitch) = 0;
    virtual void SetSourcePaused(SourceId source, bool paused) = 0;
    virtual void StopSource(SourceId source) = 0;
    virtual int ActiveVoiceCount(SourceId source) const = 0;

    /// 0 when nothing could start (unknown source, empty clip).
    virtual VoiceId Play(SourceId source, std::shared_ptr<const AudioClip> clip, float volumeScale,
                         bool loop) = 0;
    virtual void StopVoice(VoiceId voice) = 0;
    virtual void SetVoiceLoop(VoiceId voice, bool loop) = 0;
    virtual bool IsVoiceActive(VoiceId voice) const = 0;
    /// Seconds into the voice's clip.
    virtual double VoicePosition(VoiceId voice) const = 0;

    /// The listener's volume (0..1) over everything.
    virtual void SetMasterVolume(float volume) = 0;
    virtual float MasterVolume() const = 0;

    /// Once per frame with the real time that passed; backends without a device clock advance playback here.
    virtual void Update(float unscaledDt) { (void)unscaledDt; }
};

} // namespace engine
