#pragma once
// The size of the merge board (assets/config/CellsConfig.json): its columns, and its rows by progress.
// The board grows when a game scene loads after the player has finished the Level of a later pair. Binds
// itself as the context's CellsConfig.

#include <vector>

#include "engine/assets/ConfigAsset.h"
#include "engine/di/Installer.h"
#include "game/merge/LevelAndCellsCountPair.h"

class CellsConfig : public engine::ConfigAsset, public engine::Installer {
public:
    int Columns() const { return _columns; }
    /// The rows at the current progress: the first pair's count, replaced by every later pair in list
    /// order whose Level the normal levels finished have reached (so the pairs belong in ascending order).
    int GetRowsCount() const;
    const std::vector<LevelAndCellsCountPair>& Pairs() const { return _pairs; }

    void Read(engine::AssetReader& reader) override;
    void OnLoaded(engine::AssetReader& reader) override;
    void InstallBindings(engine::Context& context) override;

private:
    int _columns = 4;
    std::vector<LevelAndCellsCountPair> _pairs;
};
