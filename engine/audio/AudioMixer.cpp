/*
 * Mixes the playing voices into an interleaved float buffer. Play attaches a voice to a source,
 * and each block reads the source's volume, pitch and pause state through the voice's pointer to
 * it. Mix adds up the voices, applies the master volume and runs the limiter; Advance moves the
 * same state forward without producing sound. Stopping only sets a flag: the voice fades out over
 * later blocks and is then removed, so stopped voices need further Mix or Advance calls to go
 * away.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace engine {

namespace {
// The upper 32 bits of a position count whole clip frames and the lower 32 hold the fraction.
constexpr double kOne = 4294967296.0; // 1.0 in 32.32 fixed point
constexpr double kInvOne = 1.0 / 4294967296.0;

// NaN reads as the lower bound, so bad numbers silence a voice instead of poisoning the mix.
float Clamp(float v, float lo, float hi) {
    // Every comparison with NaN is false, so the negated test catches it where `v < lo` would let
    // it through.
    if (!(v >= lo)) return lo;
    return v > hi ? hi : v;
}
} // namespace

AudioMixer::AudioMixer(int sampleRate, int channels)
    : _sampleRate(sampleRate > 0 ? sampleRate : 48000), _channels(channels > 0 ? channels : 2),
      _limiter(_sampleRate) {
    _voices.reserve(kMaxVoices);
}

AudioMixer::SourceId AudioMixer::CreateSource() {
    SourceId id = _nextSource++;
    if (_nextSource == 0) _nextSource = 1;
    _sources.emplace(id, Source{});
    return id;
}

AudioMixer::Source* AudioMixer::FindSource(SourceId id) {
    auto it = _sources.find(id);
    // A destroyed source counts as gone for callers, though its fading voices still read it
    // through their own pointer.
    return it == _sources.end() || it->second.destroyed ? nullptr : &it->second;
}

const AudioMixer::Source* AudioMixer::FindSource(SourceId id) const {
    auto it = _sources.find(id);
    return it == _sources.end() || it->second.destroyed ? nullptr : &it->second;
}

AudioMixer::Voice* AudioMixer::FindVoice(VoiceId id) {
    for (auto& v : _voices)
        if (v.id == id) return &v;
    return nullptr;
}

const AudioMixer::Voice* AudioMixer::FindVoice(VoiceId id) const {
    for (auto& v : _voices)
        if (v.id == id) return &v;
    return nullptr;
}

void AudioMixer::DestroySource(SourceId id) {
    auto it = _sources.find(id);
    if (it == _sources.end()) return;
    // This only flags the voices and leaves the count alone, so the test below still sees every
    // voice that points at the entry.
    StopSource(id);
    if (it->second.voices == 0) {
        _sources.erase(it);
    } else {
        // Its voices still fade out with its last settings; the entry goes with the last of them.
        it->second.destroyed = true;
    }
}

bool AudioMixer::HasSource(SourceId id) const {
    return FindSource(id) != nullptr;
}

void AudioMixer::SetSourceVolume(SourceId id, float volume) {
    if (Source* s = FindSource(id)) s->volume = Clamp(volume, 0.0f, 1.0f);
}

void AudioMixer::SetSourcePitch(SourceId id, float pitch) {
    if (Source* s = FindSource(id)) s->pitch = Clamp(pitch, 0.0f, kMaxPitch);
}

void AudioMixer::SetSourcePaused(SourceId id, bool paused) {
    if (Source* s = FindSource(id)) s->paused = paused;
}

float AudioMixer::SourceVolume(SourceId id) const {
    const Source* s = FindSource(id);
    return s ? s->volume : 0.0f;
}

float AudioMixer::SourcePitch(SourceId id) const {
    const Source* s = FindSource(id);
    return s ? s->pitch : 0.0f;
}

bool AudioMixer::SourcePaused(SourceId id) const {
    const Source* s = FindSource(id);
    return s && s->paused;
}

void AudioMixer::StopSource(SourceId id) {
    for (auto& v : _voices)
        if (v.sourceId == id) v.stopping = true;
}

int AudioMixer::ActiveVoiceCount(SourceId id) const {
    int n = 0;
    // Fading voices are left out here, yet they still take up a place towards kMaxVoices.
    for (auto& v : _voices)
        if (v.sourceId == id && !v.stopping) ++n;
    return n;
}

AudioMixer::VoiceId AudioMixer::Play(SourceId sourceId, std::shared_ptr<const AudioClip> clip,
                                     float volumeScale, bool loop) {
    Source* source = FindSource(sourceId);
    if (!source || !clip || clip->Frames() == 0) return 0;
    if (static_cast<int>(_voices.size()) >= kMaxVoices) {
        // Voices are kept in start order only loosely (removal swaps), so look for the lowest id.
        auto oldest = [&](bool oneShotsOnly) {
            std::size_t best = _voices.size();
            for (std::size_t i = 0; i < _voices.size(); ++i)
                if ((!oneShotsOnly || !_voices[i].loop) &&
                    (best == _voices.size() || _voices[i].id < _voices[best].id))
                    best = i;
            return best;
        };
        // Loops are spared while any one-shot exists: with loop 3 and one-shots 5 and 9, voice 5
        // goes. The victim is cut at once, without a fade.
        std::size_t victim = oldest(true);
        if (victim == _voices.size()) victim = oldest(false);
        RemoveVoiceAt(victim);
        // RemoveVoiceAt can erase an entry from _sources, so the source is looked up again after
        // it.
        source = FindSource(sourceId);
        if (!source) return 0;
    }
    Voice v;
    v.id = _nextVoice++;
    // 0 is what Play returns when nothing starts, so it must not become a voice id.
    if (_nextVoice == 0) _nextVoice = 1;
    v.sourceId = sourceId;
    v.source = source;
    v.clip = std::move(clip);
    v.volumeScale = Clamp(volumeScale, 0.0f, 1e3f);
    v.loop = loop;
    // Even a fresh voice fades in over the ramp: a loop may begin mid-wave.
    v.gain = 0.0f;
    // Paired with the decrement in RemoveVoiceAt. While the count is above 0, DestroySource keeps
    // the entry, which keeps the voice's source pointer valid.
    ++source->voices;
    _voices.push_back(std::move(v));
    return _voices.back().id;
}

void AudioMixer::StopVoice(VoiceId id) {
    if (Voice* v = FindVoice(id)) v->stopping = true;
}

void AudioMixer::SetVoiceLoop(VoiceId id, bool loop) {
    // The flag is read when the position reaches the end, so switching it off lets the current
    // pass finish.
    if (Voice* v = FindVoice(id)) v->loop = loop;
}

bool AudioMixer::IsVoiceActive(VoiceId id) const {
    const Voice* v = FindVoice(id);
    return v && !v->stopping;
}

double AudioMixer::VoicePosition(VoiceId id) const {
    const Voice* v = FindVoice(id);
    // Seconds within the clip, whatever the pitch: frame 22050 of a 44100 Hz clip is 0.5.
    return v ? static_cast<double>(v->position) / kOne / v->clip->SampleRate() : 0.0;
}

void AudioMixer::SetMasterVolume(float volume) {
    _master = Clamp(volume, 0.0f, 1.0f);
}

void AudioMixer::RemoveVoiceAt(std::size_t index) {
    SourceId sid = _voices[index].sourceId;
    auto it = _sources.find(sid);
    // The count is settled before the slot is overwritten below. A live source stays with no
    // voices; a destroyed one goes with its last.
    if (it != _sources.end() && --it->second.voices == 0 && it->second.destroyed) _sources.erase(it);
    // The last voice moves into the gap, so a loop over _voices must visit the same index again
    // after a removal.
    _voices[index] = std::move(_voices.back());
    _voices.pop_back();
}

AudioMixer::Motion AudioMixer::MotionOf(const Voice& v) const {
    const AudioClip& clip = *v.clip;
    const Source& s = *v.source;
    Motion m;
    // Length and step share the 32.32 scale of the position. A 44100 Hz clip at pitch 1 in a 48000
    // Hz mix steps 0.91875 frames per output frame, held as 3946001204.
    m.length = static_cast<std::uint64_t>(clip.Frames()) << 32;
    // Rounded up, so a voice is never a fraction behind and never plays one frame more than its length.
    m.step = static_cast<std::uint64_t>(
        std::ceil(static_cast<double>(s.pitch) * clip.SampleRate() / _sampleRate * kOne));
    // Stopping and pausing both fade to 0; they differ in what AdvanceVoice and MixVoice do once
    // the gain gets there.
    m.target = (v.stopping || s.paused) ? 0.0f : s.volume * v.volumeScale;
    m.rampStep = _rampFrames > 0 ? 1.0f / static_cast<float>(_rampFrames) : 0.0f;
    return m;
}

void AudioMixer::Ramp(Voice& v, const Motion& m) {
    // Within one step the gain lands exactly on the target, which is what ends the callers' `!=`
    // loops. A step of 0 means no ramp, so the gain jumps.
    if (m.rampStep == 0.0f || std::fabs(m.target - v.gain) <= m.rampStep)
        v.gain = m.target;
    else
        v.gain += m.target > v.gain ? m.rampStep : -m.rampStep;
}

// Must move position and gain exactly as MixVoice does, or a voice would end at a different time
// when no sound is produced. False means the voice is over and the caller removes it.
bool AudioMixer::AdvanceVoice(Voice& v, int frames) {
    const Motion m = MotionOf(v);
    // Frame by frame while the gain ramps, as MixVoice goes; then the rest in one stride.
    auto forward = [&](std::uint64_t n) {
        v.position += n * m.step;
        if (v.position < m.length) return true;
        if (!v.loop) return false;
        // The remainder keeps the overshoot and covers several passes at once: 250 frames into a
        // 100-frame loop is frame 50.
        v.position %= m.length;
        return true;
    };
    int i = 0;
    while (i < frames && v.gain != m.target) {
        Ramp(v, m);
        // Leaves before the frame is counted, so a paused voice does not move on a silent frame.
        // With a ramp step of 0.25, a gain of 0.5 falling to 0 moves the voice by one frame.
        if (v.gain == 0.0f && m.target == 0.0f) break;
        ++i;
        if (!forward(1)) return false;
    }
    // Stopping is tested first, so a voice stopped while paused still ends. One that is silent
    // only because its volume is 0 falls through and keeps moving.
    if (v.gain == 0.0f && m.target == 0.0f) {
        if (v.stopping) return false;
        if (v.source->paused) return true;
    }
    return forward(static_cast<std::uint64_t>(frames - i));
}

void AudioMixer::Advance(int frames) {
    if (frames <= 0) return;
    _limiter.Rest(frames);
    for (std::size_t i = 0; i < _voices.size();) {
        if (AdvanceVoice(_voices[i], frames))
            ++i;
        else
            RemoveVoiceAt(i);
    }
}

bool AudioMixer::MixVoice(Voice& v, float* out, int frames) {
    const AudioClip& clip = *v.clip;
    const Source& s = *v.source;
    const Motion m = MotionOf(v);
    const std::uint64_t length = m.length;
    // Relies on Play refusing empty clips, since 0 - 1 would wrap round.
    const std::size_t last = clip.Frames() - 1;
    const std::uint64_t step = m.step;
    const float target = m.target;
    const int clipChannels = clip.Channels();
    const float* data = clip.Samples().data();

    // The clip's value at the voice's position on `channel`, between two samples; past the last sample a
    // loop runs into its first one and a one-shot into silence.
    auto at = [&](std::size_t i0, float frac, int channel) {
        // Linear interpolation: between 0.2 and 0.6 at a fraction of 0.25 this gives 0.3.
        const float a = data[i0 * clipChannels + channel];
        const float b = i0 < last ? data[(i0 + 1) * clipChannels + channel] : (v.loop ? data[channel] : 0.0f);
        return a + frac * (b - a);
    };
    // Adds one frame at `gain` and advances; false when a one-shot has played its last frame.
    auto render = [&](int i, float gain) {
        const std::size_t i0 = static_cast<std::size_t>(v.position >> 32);
        const float frac = static_cast<float>(static_cast<double>(v.position & 0xffffffffu) * kInvOne);
        float* frame = out + static_cast<std::size_t>(i) * _channels;
        const float left = at(i0, frac, 0);
        if (clipChannels == 2) {
            const float right = at(i0, frac, 1);
            if (_channels == 1) {
                // Stereo into mono takes the average of both sides, so equal sides keep their
                // level.
                frame[0] += gain * 0.5f * (left + right);
            } else {
                frame[0] += gain * left;
                frame[1] += gain * right;
            }
        } else {
            frame[0] += gain * left;
            // A mono clip goes equally to the first two outputs; further channels get nothing.
            if (_channels > 1) frame[1] += gain * left;
        }
        v.position += step;
        if (v.position < length) return true;
        if (!v.loop) return false;
        v.position %= length;
        return true;
    };

    int i = 0;
    // Ramping: the gain moves towards its target one step per frame.
    while (i < frames && v.gain != target) {
        Ramp(v, m);
        if (v.gain == 0.0f && target == 0.0f) break;
        if (!render(i++, v.gain)) return false;
    }
    // Reached with a gain of 0 in an earlier block too, where the ramp loop did not run at all.
    if (v.gain == 0.0f && target == 0.0f) {
        if (v.stopping) return false;
        if (s.paused) return true; // held where it paused
    }
    // Steady gain: the common case. Mono clips into stereo output get a loop of their own.
    const float gain = v.gain;
    // Has to give the same values as `render`, only with position and loop flag held in locals.
    if (clipChannels == 1 && _channels == 2) {
        std::uint64_t pos = v.position;
        const bool loop = v.loop;
        const float wrapSample = loop ? data[0] : 0.0f;
        for (; i < frames; ++i) {
            const std::size_t i0 = static_cast<std::size_t>(pos >> 32);
            const float frac = static_cast<float>(static_cast<double>(pos & 0xffffffffu) * kInvOne);
            const float a = data[i0];
            const float b = i0 < last ? data[i0 + 1] : wrapSample;
            const float value = gain * (a + frac * (b - a));
            out[2 * i] += value;
            out[2 * i + 1] += value;
            pos += step;
            if (pos >= length) {
                // The position is not written back here, as the caller removes the voice on false.
                if (!loop) return false;
                pos %= length;
            }
        }
        v.position = pos;
        return true;
    }
    for (; i < frames; ++i)
        if (!render(i, gain)) return false;
    return true;
}

void AudioMixer::Mix(float* out, int frames) {
    if (frames <= 0) return;
    const std::size_t count = static_cast<std::size_t>(frames) * _channels;
    std::fill(out, out + count, 0.0f);
    // Silence stays silence: a headless run with nothing playing pays for the fill only.
    if (_voices.empty()) {
        // The limiter still has to recover over the silent frames, or the next sound would start
        // with an old gain reduction.
        _limiter.Rest(frames);
        return;
    }
    for (std::size_t i = 0; i < _voices.size();) {
        if (MixVoice(_voices[i], out, frames))
            ++i;
        else
            RemoveVoiceAt(i);
    }
    // Applied before the limiter, so a lowered master volume also lowers how much limiting takes
    // place.
    if (_master != 1.0f)
        for (std::size_t i = 0; i < count; ++i)
            out[i] *= _master;
    _limiter.Process(out, frames, _channels);
}

} // namespace engine
