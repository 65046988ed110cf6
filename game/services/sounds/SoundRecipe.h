#pragma once
// How one of the game's sounds is synthesised, as the sounds table writes it: a length, the peak the sum is
// scaled to, a fade at the end, and layers of tones (sines with their partials, each under an envelope) and
// filtered noise bursts. A number of a tone may be a range [lo, hi] instead, drawn from the recipe's own
// seed for each of `Count` copies (shards landing, the grain of a rumble). A looping recipe rounds every
// frequency to whole cycles over its length, so its end runs into its start.
//
//   {"Length": 0.4, "Peak": 0.5, "Fade": 0.05,
//    "Tones": [{"Frequency": 987.77, "Decay": 0.5, "Hold": 0.075, "Release": 0.008,
//               "Partials": [{"Ratio": 1}, {"Ratio": 3, "Amplitude": 0.22, "Decay": 0.6}]}],
//    "Noises": [{"Amplitude": 0.3, "Decay": 0.004, "HighPass": 3000}]}
//
// Every number is checked when the table loads (a frequency above what the clip can hold, a layer that
// starts after the end, ...), and the error names the table's file and the entry.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {
class AssetReader;
class SynthNoise;
} // namespace engine

class SoundRecipe {
public:
    /// A number, or a range [lo, hi] drawn anew for every copy.
    struct Range {
        float lo = 0.0f, hi = 0.0f;
        float Draw(engine::SynthNoise& noise) const;
    };
    struct Partial {
        float Ratio = 1.0f;
        float Amplitude = 1.0f;
        /// A share of the tone's decay: overtones of struck things fade first.
        float Decay = 1.0f;
        void Read(engine::AssetReader& reader);
    };
    struct Tone {
        Range Frequency;
        Range Amplitude{1.0f, 1.0f};
        Range Start;
        Range Phase;
        float Attack = 0.003f;
        float Decay = 0.0f;
        float Hold = 0.0f;
        float Release = 0.005f;
        int Count = 1;
        std::vector<Partial> Partials{Partial{}};
        void Read(engine::AssetReader& reader);
    };
    struct Noise {
        float Amplitude = 1.0f;
        float Start = 0.0f;
        float Attack = 0.001f;
        float Decay = 0.05f;
        float LowPass = 0.0f;
        float HighPass = 0.0f;
        void Read(engine::AssetReader& reader);
    };
    struct Tremolo {
        float Rate = 0.0f;
        float Depth = 0.0f;
        void Read(engine::AssetReader& reader);
    };

    static constexpr float kMaxLength = 10.0f;

    void Read(engine::AssetReader& reader);

    /// The clip `name` of this recipe; made once per process for each name and recipe, since a clip takes
    /// milliseconds and tables are read again after every reload.
    std::shared_ptr<const engine::AudioClip> Clip(const std::string& name) const;

private:
    std::shared_ptr<const engine::AudioClip> Synthesize(const std::string& name) const;
    void Check(engine::AssetReader& reader) const;

    float _length = 0.0f;
    float _peak = 0.5f;
    float _fade = 0.0f;
    int _seed = 1;
    bool _loop = false;
    Tremolo _tremolo;
    std::vector<Tone> _tones;
    std::vector<Noise> _noises;
    /// The recipe as written, which with the name keys the made clips.
    std::string _source;
};
