#pragma once
// How one board animation runs: its ease and its length in seconds. The base of the scale and punch
// settings of MergeVisualizerConfig.

#include "engine/assets/AssetReader.h"
#include "engine/tween/Ease.h"

struct TweenSettings {
    engine::tween::Ease Type = engine::tween::Ease::OutQuad;
    float Duration = 0.25f;

    void Read(engine::AssetReader& r) {
        r.Field("Type", Type);
        r.Field("Duration", Duration);
    }
    /// Problems a designer must hear of at load; `key` is where this record sits in the asset.
    void Check(engine::AssetReader& r, const std::string& key) const;
};
