/*
 * Reads a sound recipe from a config asset, checks it and synthesises a clip from it. Each Read
 * loads its fields first and then checks their values, and the recipe's own Read ends with Check
 * for the rules that span several fields. Clip is the way in for playing code: it returns a cached
 * clip or calls Synthesize, which adds tones, then noises, then the tremolo to one buffer. A
 * single generator seeded from the recipe supplies the random draws, so their order is part of the
 * result.
 */
#include "game/services/sounds/SoundRecipe.h"

#include <cmath>
#include <map>
#include <mutex>

#include "engine/assets/AssetReader.h"
#include "engine/audio/SynthBuffer.h"
#include "engine/audio/SynthNoise.h"

namespace {

using engine::AssetReader;
// Half the sample rate, the highest frequency samples can carry; a tone above it would fold back
// as a different, lower one.
constexpr float kNyquist = engine::SynthBuffer::kSampleRate / 2.0f;

void ReadRange(AssetReader& reader, const std::string& key, SoundRecipe::Range& out) {
    // Marks the key as known before the value is looked at, since it is read from the raw JSON and
    // not through Field. A missing key leaves the default in place.
    reader.Ignore(key);
    if (!reader.Has(key)) return;
    const nlohmann::json& j = reader.Json().at(key);
    if (j.is_number()) {
        // A plain number becomes a range of one value: 440 gives lo = hi = 440, which Draw returns
        // unchanged.
        out.lo = out.hi = j.get<float>();
    } else if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) {
        out.lo = j[0].get<float>();
        out.hi = j[1].get<float>();
        // Written as a negation so that a NaN bound fails as well.
        if (!(out.lo <= out.hi)) reader.Fail(key, "a range [lo, hi] needs lo at most hi");
    } else {
        reader.Fail(key, "expected a number or a range [lo, hi]");
    }
    if (!std::isfinite(out.lo) || !std::isfinite(out.hi)) reader.Fail(key, "must be a finite number");
}

void AtLeastZero(const AssetReader& reader, const std::string& key, float value) {
    if (!std::isfinite(value) || value < 0.0f) reader.Fail(key, "must be a number of 0 or more");
}

void AtLeastZero(const AssetReader& reader, const std::string& key, const SoundRecipe::Range& value) {
    // Checking lo is enough, because ReadRange has already required lo to be at most hi.
    AtLeastZero(reader, key, value.lo);
}

void Cutoff(const AssetReader& reader, const std::string& key, float hz) {
    AtLeastZero(reader, key, hz);
    if (hz >= kNyquist)
        reader.Fail(key,
                    "must be below " + std::to_string(static_cast<int>(kNyquist)) + " Hz (0: no filter)");
}

engine::SynthEnvelope Envelope(float attack, float decay, float hold, float release) {
    return {.attack = attack, .decay = decay, .hold = hold, .release = release};
}

} // namespace

float SoundRecipe::Range::Draw(engine::SynthNoise& noise) const {
    // A fixed value takes nothing from the generator, so turning it into a range shifts every draw
    // that follows and changes the rest of the sound.
    return lo == hi ? lo : noise.Range(lo, hi);
}

void SoundRecipe::Partial::Read(AssetReader& reader) {
    reader.Field("Ratio", Ratio);
    reader.Field("Amplitude", Amplitude);
    reader.Field("Decay", Decay);
    if (!std::isfinite(Ratio) || Ratio <= 0.0f) reader.Fail("Ratio", "must be above 0 (1: the tone itself)");
    AtLeastZero(reader, "Amplitude", Amplitude);
    AtLeastZero(reader, "Decay", Decay);
}

void SoundRecipe::Tone::Read(AssetReader& reader) {
    if (!reader.Has("Frequency")) reader.Fail("Frequency", "every tone names its frequency in Hz");
    ReadRange(reader, "Frequency", Frequency);
    ReadRange(reader, "Amplitude", Amplitude);
    ReadRange(reader, "Start", Start);
    ReadRange(reader, "Phase", Phase);
    reader.Field("Attack", Attack);
    reader.Field("Decay", Decay);
    reader.Field("Hold", Hold);
    reader.Field("Release", Release);
    reader.Field("Count", Count);
    reader.Field("Partials", Partials);
    if (!(Frequency.lo > 0.0f)) reader.Fail("Frequency", "must be above 0 Hz");
    AtLeastZero(reader, "Amplitude", Amplitude);
    AtLeastZero(reader, "Start", Start);
    AtLeastZero(reader, "Attack", Attack);
    AtLeastZero(reader, "Decay", Decay);
    AtLeastZero(reader, "Hold", Hold);
    AtLeastZero(reader, "Release", Release);
    if (Count < 1 || Count > 256) reader.Fail("Count", "must be from 1 to 256");
    if (Partials.empty())
        reader.Fail("Partials", "a tone needs at least one partial ({\"Ratio\": 1} is the tone)");
    // Tests the top of the range, as any copy may draw it: a Frequency of [400, 500] with a Ratio
    // of 3 is checked at 1500 Hz.
    for (std::size_t i = 0; i < Partials.size(); ++i)
        if (Frequency.hi * Partials[i].Ratio >= kNyquist)
            reader.Fail(
                "Partials[" + std::to_string(i) + "].Ratio",
                "puts the partial at " + std::to_string(static_cast<int>(Frequency.hi * Partials[i].Ratio)) +
                    " Hz, above the " + std::to_string(static_cast<int>(kNyquist)) + " Hz a clip can hold");
}

void SoundRecipe::Noise::Read(AssetReader& reader) {
    reader.Field("Amplitude", Amplitude);
    reader.Field("Start", Start);
    reader.Field("Attack", Attack);
    reader.Field("Decay", Decay);
    reader.Field("LowPass", LowPass);
    reader.Field("HighPass", HighPass);
    AtLeastZero(reader, "Amplitude", Amplitude);
    AtLeastZero(reader, "Start", Start);
    AtLeastZero(reader, "Attack", Attack);
    if (!std::isfinite(Decay) || Decay <= 0.0f) reader.Fail("Decay", "must be above 0: noise always fades");
    Cutoff(reader, "LowPass", LowPass);
    Cutoff(reader, "HighPass", HighPass);
}

void SoundRecipe::Tremolo::Read(AssetReader& reader) {
    reader.Field("Rate", Rate);
    reader.Field("Depth", Depth);
    AtLeastZero(reader, "Rate", Rate);
    if (!std::isfinite(Depth) || Depth < 0.0f || Depth > 1.0f) reader.Fail("Depth", "must be from 0 to 1");
}

void SoundRecipe::Read(AssetReader& reader) {
    // The recipe's JSON text is kept as part of the cache key in Clip.
    _source = reader.Json().dump();
    if (!reader.Has("Length")) reader.Fail("Length", "every recipe gives its length in seconds");
    reader.Field("Length", _length);
    reader.Field("Peak", _peak);
    reader.Field("Fade", _fade);
    reader.Field("Seed", _seed);
    reader.Field("Loop", _loop);
    reader.Field("Tremolo", _tremolo);
    reader.Field("Tones", _tones);
    reader.Field("Noises", _noises);
    Check(reader);
}

void SoundRecipe::Check(AssetReader& reader) const {
    if (!std::isfinite(_length) || _length <= 0.0f || _length > kMaxLength)
        reader.Fail("Length", "must be above 0 and at most " + std::to_string(static_cast<int>(kMaxLength)) +
                                  " seconds");
    if (!std::isfinite(_peak) || _peak <= 0.0f || _peak > 1.0f)
        reader.Fail("Peak", "must be above 0 and at most 1");
    if (!std::isfinite(_fade) || _fade < 0.0f || _fade > _length)
        reader.Fail("Fade", "must be from 0 to the recipe's length");
    if (_loop && _fade > 0.0f) reader.Fail("Fade", "a loop runs into its start and has no fade");
    if (_tones.empty() && _noises.empty()) reader.Fail("Tones", "a recipe needs at least one tone or noise");
    if (_loop && !_noises.empty())
        reader.Fail("Noises", "noise never comes back to its start: a loop has tones only");
    // Compares the latest start a draw can give, so no copy of the tone can begin past the end.
    for (std::size_t i = 0; i < _tones.size(); ++i)
        if (_tones[i].Start.hi >= _length)
            reader.Fail("Tones[" + std::to_string(i) + "].Start", "starts at or after the end of the recipe");
    for (std::size_t i = 0; i < _noises.size(); ++i)
        if (_noises[i].Start >= _length)
            reader.Fail("Noises[" + std::to_string(i) + "].Start",
                        "starts at or after the end of the recipe");
}

// The cache is shared by all recipes and keeps its clips until the program ends. The key joins
// name and JSON text, so an edited recipe gets a new clip.
std::shared_ptr<const engine::AudioClip> SoundRecipe::Clip(const std::string& name) const {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const engine::AudioClip>> made;
    // Held during synthesis too: a second thread asking for the same clip waits for it instead of
    // making it again.
    const std::lock_guard lock(mutex);
    auto& clip = made[name + '\n' + _source];
    // Should Synthesize throw, the entry stays null and the next call tries again.
    if (!clip) clip = Synthesize(name);
    return clip;
}

std::shared_ptr<const engine::AudioClip> SoundRecipe::Synthesize(const std::string& name) const {
    engine::SynthBuffer buffer(_length);
    engine::SynthNoise noise(static_cast<std::uint32_t>(_seed));
    // Whole cycles over the loop's length, at least one.
    auto fit = [this](double hz) { return _loop ? std::fmax(1.0, std::round(hz * _length)) / _length : hz; };
    // In a loop of 1.5 seconds, 440.5 Hz makes 660.75 cycles, rounded to 661, so the tone becomes
    // about 440.67 Hz and its end meets its start without a click.
    for (const Tone& tone : _tones)
        for (int copy = 0; copy < tone.Count; ++copy) {
            // Separate statements fix the order of the draws: frequency, amplitude, start, phase
            // for each copy. Swapping them would change every recipe that has ranges.
            const double freq = fit(tone.Frequency.Draw(noise));
            const double amp = tone.Amplitude.Draw(noise);
            const double start = tone.Start.Draw(noise);
            const double phase = tone.Phase.Draw(noise);
            // Partials are fitted once more because a ratio can break the whole cycles: 661 cycles
            // at a ratio of 1.5 make 991.5, rounded to 992.
            for (const Partial& p : tone.Partials)
                buffer.AddTone(_loop ? fit(freq * p.Ratio) : freq * p.Ratio, amp * p.Amplitude, start,
                               Envelope(tone.Attack, tone.Decay * p.Decay, tone.Hold, tone.Release), phase);
        }
    // The generator goes on from where the tones' draws left it, so a tone with ranges also alters
    // the noise after it.
    for (const Noise& n : _noises)
        buffer.AddNoise(noise, n.Amplitude, n.Start, Envelope(n.Attack, n.Decay, 0.0f, 0.0f), n.LowPass,
                        n.HighPass);
    // Fitted as well, so the loop's volume meets at the seam. In a loop even a Rate of 0 becomes
    // one cycle over the length; a Depth of 0 is what turns the tremolo off.
    if (_tremolo.Depth > 0.0f) buffer.Tremolo(fit(_tremolo.Rate), _tremolo.Depth);
    return buffer.Finish(name, _peak, _fade);
}
