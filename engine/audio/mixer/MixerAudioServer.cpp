/*
 * Puts one mutex around an AudioMixer, which does no locking of its own, so control calls and
 * mixing may come from different threads. Each method takes the lock, makes a single mixer call
 * and releases the lock on return. A sequence of calls is therefore not atomic: a mix may run
 * between two of them.
 */
#include "engine/audio/mixer/MixerAudioServer.h"

#include "engine/audio/AudioClip.h"

namespace engine {

void MixerAudioServer::SetRampFrames(int frames) {
    // Waiting for the lock means a new ramp length takes effect between mixed blocks, not inside
    // one.
    std::lock_guard lock(_mutex);
    _mixer.SetRampFrames(frames);
}

AudioServer::SourceId MixerAudioServer::CreateSource() {
    std::lock_guard lock(_mutex);
    return _mixer.CreateSource();
}

void MixerAudioServer::DestroySource(SourceId source) {
    std::lock_guard lock(_mutex);
    _mixer.DestroySource(source);
}

void MixerAudioServer::SetSourceVolume(SourceId source, float volume) {
    std::lock_guard lock(_mutex);
    _mixer.SetSourceVolume(source, volume);
}

void MixerAudioServer::SetSourcePitch(SourceId source, float pitch) {
    std::lock_guard lock(_mutex);
    _mixer.SetSourcePitch(source, pitch);
}

void MixerAudioServer::SetSourcePaused(SourceId source, bool paused) {
    std::lock_guard lock(_mutex);
    _mixer.SetSourcePaused(source, paused);
}

void MixerAudioServer::StopSource(SourceId source) {
    std::lock_guard lock(_mutex);
    _mixer.StopSource(source);
}

int MixerAudioServer::ActiveVoiceCount(SourceId source) const {
    std::lock_guard lock(_mutex);
    return _mixer.ActiveVoiceCount(source);
}

AudioServer::VoiceId MixerAudioServer::Play(SourceId source, std::shared_ptr<const AudioClip> clip,
                                            float volumeScale, bool loop) {
    // Held while the mixer picks a voice to give way, so no mix sees the voice list half changed.
    std::lock_guard lock(_mutex);
    return _mixer.Play(source, std::move(clip), volumeScale, loop);
}

void MixerAudioServer::StopVoice(VoiceId voice) {
    std::lock_guard lock(_mutex);
    _mixer.StopVoice(voice);
}

void MixerAudioServer::SetVoiceLoop(VoiceId voice, bool loop) {
    std::lock_guard lock(_mutex);
    _mixer.SetVoiceLoop(voice, loop);
}

bool MixerAudioServer::IsVoiceActive(VoiceId voice) const {
    // The answer is a snapshot: another thread's mix may end the voice as soon as the lock is
    // released.
    std::lock_guard lock(_mutex);
    return _mixer.IsVoiceActive(voice);
}

double MixerAudioServer::VoicePosition(VoiceId voice) const {
    std::lock_guard lock(_mutex);
    return _mixer.VoicePosition(voice);
}

void MixerAudioServer::SetMasterVolume(float volume) {
    std::lock_guard lock(_mutex);
    _mixer.SetMasterVolume(volume);
}

float MixerAudioServer::MasterVolume() const {
    std::lock_guard lock(_mutex);
    return _mixer.MasterVolume();
}

int MixerAudioServer::VoiceCount() const {
    // Includes voices fading out, so it can exceed the ActiveVoiceCount of all sources together.
    std::lock_guard lock(_mutex);
    return _mixer.VoiceCount();
}

// Takes the lock itself, despite a name that could suggest the caller already holds it. The lock
// lasts for the whole block, so control calls wait until its frames are mixed.
void MixerAudioServer::MixLocked(float* out, int frames) {
    std::lock_guard lock(_mutex);
    _mixer.Mix(out, frames);
}

void MixerAudioServer::AdvanceLocked(int frames) {
    std::lock_guard lock(_mutex);
    _mixer.Advance(frames);
}

float MixerAudioServer::SourceVolumeLocked(SourceId source) const {
    // Volume and pitch are read under separate locks, so a change may fall between the two reads.
    std::lock_guard lock(_mutex);
    return _mixer.SourceVolume(source);
}

float MixerAudioServer::SourcePitchLocked(SourceId source) const {
    std::lock_guard lock(_mutex);
    return _mixer.SourcePitch(source);
}

} // namespace engine
