#pragma once
// One step of the board's growth: from normal level `Level` on (zero-based, normal levels finished) the
// board has `RowsCount` rows.

#include "engine/assets/AssetReader.h"

struct LevelAndCellsCountPair {
    int Level = 0;
    int RowsCount = 1;

    void Read(engine::AssetReader& r) {
        r.Field("Level", Level);
        r.Field("RowsCount", RowsCount);
    }
};
