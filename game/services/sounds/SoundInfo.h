#pragma once
// One entry of the sounds table: the clip a place plays, the volume scale of its one-shot and the pitch set
// on the source before it plays. The clip is either synthesised from the entry's recipe (named after the
// place) or, for a recorded sound, a clip of the audio library by name (a WAV file in assets/audio):
//   {"Recipe": {...}, "Volume": 0.8, "Pitch": 1.0}      {"Clip": "Fanfare", "Volume": 0.8}
// Exactly one of the two is given.

#include <memory>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "game/services/sounds/SoundRecipe.h"

namespace engine {
class AssetReader;
}

struct SoundInfo {
    std::shared_ptr<const engine::AudioClip> Clip;
    float Volume = 1.0f;
    float Pitch = 1.0f;
    /// The recipe the clip is made of, when the entry gives one; SoundsContainer makes the clip.
    std::optional<SoundRecipe> Recipe;

    void Read(engine::AssetReader& reader);
};
