#pragma once
// Plays clips from a scene object: its own clip (Play, Pause, UnPause, Stop; looped or once) and any number
// of overlapping one-shots (PlayOneShot with a volume scale). Volume and pitch belong to the source and
// apply at once to everything it is playing, one-shots included, so the pitch set last is the one heard.
// Disabling the component or deactivating or destroying its object stops its sounds.

#include <memory>

#include "engine/audio/AudioServer.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;

class AudioSource : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(std::shared_ptr<const AudioClip> clip) : _clip(std::move(clip)) {}

    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    /// A different clip stops the one playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    float Volume() const { return _volume; }
    /// 0..1.
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    /// 0..AudioMixer::kMaxPitch; 2 plays twice as fast and an octave up.
    void SetPitch(float pitch);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    /// Play the clip whenever the source becomes live.
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }

    /// Plays the clip from its start (restarting it if it was playing) and resumes a paused source.
    void Play();
    /// Holds everything the source plays where it is; UnPause carries on from there.
    void Pause();
    void UnPause();
    /// Ends the clip and every one-shot of this source.
    void Stop();
    /// Plays `clip` once on top of whatever the source plays, at the source's volume × `volumeScale`.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);

    /// The clip or a one-shot is sounding (not paused, not ended).
    bool IsPlaying() const;
    bool IsPaused() const { return _paused; }
    /// Seconds into the clip played by Play (0 when it is not playing).
    double PlaybackTime() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// The server, with this source's id on it made (again) if needed; nullptr when none can be used.
    AudioServer* Ensure();
    /// The server if this source's id on it is still valid.
    AudioServer* Existing() const;
    bool CanPlay(const char* what) const;

    std::shared_ptr<const AudioClip> _clip;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _loop = false;
    bool _playOnAwake = false;
    bool _paused = false;
    AudioServer::SourceId _source = 0;
    AudioServer::VoiceId _voice = 0;
    unsigned _generation = 0;
};

} // namespace engine
