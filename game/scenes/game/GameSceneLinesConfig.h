#pragma once
// The `_lines` block of the game scene's asset: where the line generator puts the objects of every lane
// (the first one's Z, the step between them, the finish behind the last), the rounds of its level-raising
// pass, and the chests behind the finish (their distance, size and colours).

#include "engine/assets/AssetReader.h"
#include "engine/core/Math.h"

struct GameSceneLinesConfig {
    float startZ = -5;
    float step = 5;
    float finishOffset = 10;
    int fixingCount = 20;
    /// From the finish line to the chests' centres, along +Z.
    float chestOffsetZ = 2.5f;
    /// Width (as a share of the lane), height and depth of a chest's box; the lid sits on top.
    float chestWidth = 0.7f;
    float chestHeight = 0.45f;
    float chestDepth = 0.55f;
    float lidHeight = 0.16f;
    engine::Color chestColor = engine::Color::FromHex(0xB5733B);
    engine::Color lidColor = engine::Color::FromHex(0xE0A54A);
    /// The iron bands over body and lid, and the lock on the front.
    engine::Color bandColor = engine::Color::FromHex(0x5A4A3C);
    engine::Color lockColor = engine::Color::FromHex(0xFFD34D);

    void Read(engine::AssetReader& r);
};
