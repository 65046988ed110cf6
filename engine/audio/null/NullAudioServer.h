#pragma once
// The audio server of headless runs: no device, but the same mixer clocked by the frame's real time, so
// playback positions advance, clips end and isPlaying turns false exactly as they would with a device.
// It remembers what was asked to play (the last kHistoryLimit plays, and a count per clip name) and can
// keep the mixed output for tests that check what would have been heard (only then are samples mixed at
// all: otherwise playback just moves on, exactly as mixing would move it). The history is short on purpose:
// a headless session plays thousands of sounds, and tests look at the last few.

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/PlayedSound.h"
#include "engine/audio/mixer/MixerAudioServer.h"
#include "engine/core/RecentHistory.h"

namespace engine {

class NullAudioServer : public MixerAudioServer {
public:
    static constexpr std::size_t kHistoryLimit = 256;

    explicit NullAudioServer(int sampleRate = 48000, int channels = 2);

    std::string_view BackendName() const override { return "null"; }
    VoiceId Play(SourceId source, std::shared_ptr<const AudioClip> clip, float volumeScale,
                 bool loop) override;
    void Update(float unscaledDt) override;

    /// The latest kHistoryLimit plays, oldest first.
    const std::deque<PlayedSound>& History() const { return _history.Entries(); }
    /// Plays of the clip named `clip` since the start or the last ClearHistory.
    int PlayCount(const std::string& clip) const;
    int TotalPlays() const { return static_cast<int>(_history.Total()); }
    void ClearHistory();

    /// Keeps the mixed output of every Update (interleaved frames) while on.
    void SetCaptureOutput(bool capture) { _capture = capture; }
    const std::vector<float>& CapturedOutput() const { return _captured; }
    void ClearCapturedOutput() { _captured.clear(); }

private:
    RecentHistory<PlayedSound> _history{kHistoryLimit};
    std::map<std::string, int> _counts;
    double _pendingFrames = 0.0;
    bool _capture = false;
    std::vector<float> _scratch;
    std::vector<float> _captured;
};

} // namespace engine
