#include "game/merge/CellsConfig.h"

#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/di/Context.h"
#include "game/catalogues/LevelsContainer.h"
#include "game/save/GameSaver.h"

void CellsConfig::Read(engine::AssetReader& r) {
    r.Field("Columns", _columns);
    r.Field("_pairs", _pairs);
}

void CellsConfig::OnLoaded(engine::AssetReader& r) {
    if (_columns < 1) r.Fail("Columns", "must be at least 1");
    // The first pair is read whatever the progress, so a board needs one.
    if (_pairs.empty()) r.Fail("_pairs", "must list at least one level and rows pair");
    for (std::size_t i = 0; i < _pairs.size(); ++i) {
        const std::string key = "_pairs[" + std::to_string(i) + "]";
        if (_pairs[i].RowsCount < 1) r.Fail(key + ".RowsCount", "must be at least 1");
        if (_pairs[i].Level < 0) r.Fail(key + ".Level", "must be 0 or more");
    }
    // One track line lies under each column, and a level's always-easy lines must all exist.
    const auto& levels = engine::AssetDatabase::Get<LevelsContainer>("LevelsContainer");
    for (int i = 0; i < levels.LevelsConfigsCount(); ++i) {
        const LevelData& level = levels.LevelConfigAt(i);
        if (level.EasyLinesCount() > _columns)
            r.Fail("Columns", "must be at least " + std::to_string(level.EasyLinesCount()) + ": " +
                                  level.AssetName() +
                                  " asks for that many always-easy lines (EasyLinesCount)");
    }
}

void CellsConfig::InstallBindings(engine::Context& context) {
    context.Bind<CellsConfig>(*this);
}

int CellsConfig::GetRowsCount() const {
    if (_pairs.empty()) {
        // Only a default-constructed stand-in (its asset failed to load) gets here.
        engine::Log::Error("CellsConfig: no level and rows pairs are configured");
        return 1;
    }
    const int finished = GameSaver::Save().LevelProgress.LevelNumber();
    int rows = _pairs.front().RowsCount;
    for (const auto& pair : _pairs)
        if (finished >= pair.Level) rows = pair.RowsCount;
    return rows;
}
