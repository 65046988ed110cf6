/*
 * Runs the mixer without a device, on the time handed to Update. Play snapshots the request,
 * forwards it to the mixer and records it only if a voice id came back. Update turns elapsed
 * seconds into whole frames, then either advances playback or mixes into a capture buffer that
 * grows until cleared.
 */
#include "engine/audio/null/NullAudioServer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
constexpr int kChunkFrames = 1024;
}

NullAudioServer::NullAudioServer(int sampleRate, int channels) : MixerAudioServer(sampleRate, channels) {
    _scratch.resize(static_cast<std::size_t>(kChunkFrames) * Channels());
}

AudioServer::VoiceId NullAudioServer::Play(SourceId source, std::shared_ptr<const AudioClip> clip,
                                           float volumeScale, bool loop) {
    PlayedSound p;
    p.clip = clip ? clip->Name() : std::string();
    p.source = source;
    p.volume = SourceVolumeLocked(source);
    p.pitch = SourcePitchLocked(source);
    p.volumeScale = volumeScale;
    p.loop = loop;
    p.frame = Time::frameCount;
    VoiceId id = MixerAudioServer::Play(source, std::move(clip), volumeScale, loop);
    if (id != 0) {
        // Counted before the record is moved into the history, because the move may empty p.clip.
        ++_counts[p.clip];
        _history.Add(std::move(p));
    }
    return id;
}

int NullAudioServer::PlayCount(const std::string& clip) const {
    auto it = _counts.find(clip);
    return it == _counts.end() ? 0 : it->second;
}

void NullAudioServer::ClearHistory() {
    _history.Clear();
    _counts.clear();
}

void NullAudioServer::Update(float unscaledDt) {
    // Written as a negation so that NaN is turned away along with zero and negative time.
    if (!(unscaledDt > 0.0f)) return;
    // A long stall (a debugger, a slow test machine) must not mean minutes of mixing.
    _pendingFrames += std::min(static_cast<double>(unscaledDt), 10.0) * SampleRate();
    int frames = static_cast<int>(_pendingFrames);
    // The fraction carries over: 1/64 s at 44100 Hz gives 689.0625 frames, so 689 run now and
    // 0.0625 waits.
    _pendingFrames -= frames;
    // Nobody listens: playback moves on as it would, without producing the samples.
    if (!_capture) {
        AdvanceLocked(frames);
        return;
    }
    // 2500 frames go as 1024, 1024 and 452, so no mix outgrows _scratch.
    while (frames > 0) {
        int n = std::min(frames, kChunkFrames);
        MixLocked(_scratch.data(), n);
        _captured.insert(_captured.end(), _scratch.begin(),
                         _scratch.begin() + static_cast<std::ptrdiff_t>(n) * Channels());
        frames -= n;
    }
}

} // namespace engine
