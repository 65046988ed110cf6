#pragma once
// An AudioServer whose sound comes from our AudioMixer. Every call and every mix take one lock, so the game
// thread and a device callback thread can share the mixer; commands are few per frame and a mix is short.

#include <mutex>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioServer.h"

namespace engine {

class MixerAudioServer : public AudioServer {
public:
    MixerAudioServer(int sampleRate, int channels) : _mixer(sampleRate, channels) {}

    int SampleRate() const override { return _mixer.SampleRate(); }
    int Channels() const { return _mixer.Channels(); }
    void SetRampFrames(int frames);

    SourceId CreateSource() override;
    void DestroySource(SourceId source) override;
    void SetSourceVolume(SourceId source, float volume) override;
    void SetSourcePitch(SourceId source, float pitch) override;
    void SetSourcePaused(SourceId source, bool paused) override;
    void StopSource(SourceId source) override;
    int ActiveVoiceCount(SourceId source) const override;

    VoiceId Play(SourceId source, std::shared_ptr<const AudioClip> clip, float volumeScale,
                 bool loop) override;
    void StopVoice(VoiceId voice) override;
    void SetVoiceLoop(VoiceId voice, bool loop) override;
    bool IsVoiceActive(VoiceId voice) const override;
    double VoicePosition(VoiceId voice) const override;

    void SetMasterVolume(float volume) override;
    float MasterVolume() const override;

    /// Voices still sounding, fading ones included.
    int VoiceCount() const;

protected:
    /// Mixes `frames` frames into `out` under the lock (device callbacks, the null clock).
    void MixLocked(float* out, int frames);
    /// Moves playback on by `frames` under the lock, as mixing them would, without the samples.
    void AdvanceLocked(int frames);
    float SourceVolumeLocked(SourceId source) const;
    float SourcePitchLocked(SourceId source) const;

private:
    mutable std::mutex _mutex;
    AudioMixer _mixer;
};

} // namespace engine
