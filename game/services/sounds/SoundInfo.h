#pragma once
// One entry of the sounds table: the clip a place plays, the volume scale of its one-shot and the pitch set
// on the source before it plays. In JSON: {"Clip": "Chime", "Volume": 0.8, "Pitch": 1.0}; the clip is
// required and must name a clip of the audio library.

#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {
class AssetReader;
}

struct SoundInfo {
    std::shared_ptr<const engine::AudioClip> Clip;
    float Volume = 1.0f;
    float Pitch = 1.0f;

    void Read(engine::AssetReader& reader);
};
