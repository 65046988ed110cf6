#pragma once
// How a ball in the rolling mode is thrown back by a bottle it did not break: an arc of `Duration`
// seconds, `OffsetZ` units along the line (negative: backwards), whose crest rises `YMultiplier` times
// the length of the throw above the start.

#include "engine/tween/Ease.h"

namespace engine {
class AssetReader;
}

struct BounceForRollingSettings {
    engine::tween::Ease EaseUp = engine::tween::Ease::OutSine;
    engine::tween::Ease EaseDown = engine::tween::Ease::OutSine;
    float Duration = 0.5f;
    float OffsetZ = -2.5f;
    float YMultiplier = 0.3f;

    /// From a scene or config asset, strictly, under the field names above.
    void Read(engine::AssetReader& reader);
};
