#pragma once
// One breakable template of a bottle level with its relative chance. Weights round up (0.3 counts as 1,
// 1.5 as 2); a weight of 0 leaves the template out.

#include "engine/assets/AssetReader.h"

struct BottleAndWeightPair {
    float Weight = 1;
    engine::PrefabRef Bottle;

    void Read(engine::AssetReader& r) {
        r.Field("Weight", Weight);
        r.Field("Bottle", Bottle);
    }
};
