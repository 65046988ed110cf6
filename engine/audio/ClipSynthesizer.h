#pragma once
// The game's sound effects, synthesised at start-up so the game ships no binary audio: a rising bell chime
// (merge), a two-note coin (buy), a glass clink (bottle hit), a glass crash (bottle break), a soft click
// (interface) and a seamless low rolling hum (a ball on the ground). Deterministic: the same samples on
// every run, and the game's random source is never touched.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

class ClipSynthesizer {
public:
    static constexpr int kSampleRate = 44100;

    /// Clips synthesised so far in the process: a whole clip takes milliseconds, which a frame that plays
    /// it must not pay, so the tests watch that play never synthesises.
    static std::uint64_t ClipsMade();

    static std::shared_ptr<const AudioClip> Chime(const std::string& name);
    static std::shared_ptr<const AudioClip> Coin(const std::string& name);
    static std::shared_ptr<const AudioClip> GlassClink(const std::string& name);
    static std::shared_ptr<const AudioClip> GlassCrash(const std::string& name);
    static std::shared_ptr<const AudioClip> Click(const std::string& name);
    /// Exactly one second whose partials all complete whole cycles, so it loops without a seam.
    static std::shared_ptr<const AudioClip> RollingHum(const std::string& name);
};

} // namespace engine
