/*
 * Keeps a component's sound settings and passes them to the audio server whenever a source exists
 * there. The server side is made late: Ensure creates it when something is to play, and Existing
 * finds it again without creating anything, so setters work before the first sound and are caught
 * up then. The id of the voice started by Play is remembered; one-shot voices are not, so only
 * source-wide calls reach them.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {
float ClampOr(float v, float lo, float hi) {
    if (!(v >= lo)) return lo;
    return std::min(v, hi);
}
} // namespace

AudioServer* AudioSource::Existing() const {
    AudioSystem* system = AudioSystem::Find();
    // The generation is compared because ids mean nothing on another server, which may hand out
    // the same numbers.
    if (!system || _source == 0 || system->Generation() != _generation) return nullptr;
    return &system->Server();
}

AudioServer* AudioSource::Ensure() {
    if (AudioServer* server = Existing()) return server;
    AudioServer& server = AudioSystem::Current().Server();
    _generation = AudioSystem::Current().Generation();
    _source = server.CreateSource();
    // A voice id from an earlier server must not be used on this one.
    _voice = 0;
    server.SetSourceVolume(_source, _volume);
    server.SetSourcePitch(_source, _pitch);
    server.SetSourcePaused(_source, _paused);
    return &server;
}

bool AudioSource::CanPlay(const char* what) const {
    if (IsLive()) return true;
    Log::Error(std::string("Audio: cannot ") + what + " on the disabled audio source of '" +
               GetObject().Name() + "'");
    return false;
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == _clip) return;
    _clip = std::move(clip);
    // Only the clip's own voice is stopped; one-shots go on, and the new clip waits for Play.
    if (AudioServer* server = Existing(); server && _voice != 0) {
        server->StopVoice(_voice);
        _voice = 0;
    }
}

void AudioSource::SetVolume(float volume) {
    _volume = ClampOr(volume, 0.0f, 1.0f);
    if (AudioServer* server = Existing()) server->SetSourceVolume(_source, _volume);
}

void AudioSource::SetPitch(float pitch) {
    _pitch = ClampOr(pitch, 0.0f, AudioMixer::kMaxPitch);
    if (AudioServer* server = Existing()) server->SetSourcePitch(_source, _pitch);
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    if (AudioServer* server = Existing(); server && _voice != 0) server->SetVoiceLoop(_voice, loop);
}

void AudioSource::Play() {
    if (!CanPlay("play")) return;
    if (!_clip) {
        Log::Error("Audio: the audio source of '" + GetObject().Name() + "' has no clip to play");
        return;
    }
    AudioServer* server = Ensure();
    if (_voice != 0) server->StopVoice(_voice);
    // The pause switch covers the whole source, so one-shots held by Pause resume here too.
    _paused = false;
    server->SetSourcePaused(_source, false);
    _voice = server->Play(_source, _clip, 1.0f, _loop);
}

void AudioSource::Pause() {
    _paused = true;
    if (AudioServer* server = Existing()) server->SetSourcePaused(_source, true);
}

void AudioSource::UnPause() {
    _paused = false;
    if (AudioServer* server = Existing()) server->SetSourcePaused(_source, false);
}

void AudioSource::Stop() {
    _paused = false;
    if (AudioServer* server = Existing()) {
        // Stopped before the pause is lifted, so held voices are not let loose in between.
        server->StopSource(_source);
        server->SetSourcePaused(_source, false);
    }
    _voice = 0;
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip) {
        Log::Error("Audio: PlayOneShot on '" + GetObject().Name() + "' was given no clip");
        return;
    }
    if (!CanPlay("play a one-shot")) return;
    Ensure()->Play(_source, std::move(clip), ClampOr(volumeScale, 0.0f, 1e3f), false);
}

bool AudioSource::IsPlaying() const {
    AudioServer* server = Existing();
    return server && !_paused && server->ActiveVoiceCount(_source) > 0;
}

double AudioSource::PlaybackTime() const {
    AudioServer* server = Existing();
    // _voice keeps its id after the clip has ended, so it has to be checked with the server.
    return server && _voice != 0 && server->IsVoiceActive(_voice) ? server->VoicePosition(_voice) : 0.0;
}

void AudioSource::OnEnable() {
    if (_playOnAwake && _clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    if (AudioServer* server = Existing()) server->DestroySource(_source);
    // With the id at 0, Existing returns nullptr and later setter calls leave the server alone.
    _source = 0;
    _voice = 0;
}

} // namespace engine
