#pragma once
// One level configuration of the level catalogue (assets/config/<name>.json, listed by LevelsContainer):
// how the line generator builds a normal level's lines. Also the access to the lines generated earlier for
// the level in progress, which live in the saved profile (whichever LevelData is asked).

#include <vector>

#include "engine/assets/AssetReader.h"
#include "engine/assets/ConfigAsset.h"
#include "game/save/DestructibleObjectData.h"

class LevelData : public engine::ConfigAsset {
public:
    /// Lines that are always easy (1 to 4).
    int EasyLinesCount() const { return _easyLinesCount; }
    /// Chance (0 to 1) that any other line is easy.
    float ChanceToEasyLine() const { return _chanceToEasyLine; }
    /// Gifts spread over the level's lines (at least 0).
    int GiftsCount() const { return _giftsCount; }
    /// Objects per line (at least 4).
    int ObjectsCountAtLine() const { return _objectsCountAtLine; }

    /// Whether the profile holds generated lines for the level in progress (even none).
    bool HasGeneratedLevel() const;
    /// The saved line `index` (the list inside the profile itself), or nullptr when it must be generated.
    std::vector<DestructibleObjectData>* GetSavedLine(int index) const;
    /// Stores line `index` in the profile and writes it. The objects move into the profile; the returned
    /// list is the stored one, so objects built from its entries see later changes (a collected gift).
    std::vector<DestructibleObjectData>& SetSavedLine(int index,
                                                      std::vector<DestructibleObjectData> objects) const;

    void Read(engine::AssetReader& reader) override;
    void OnLoaded(engine::AssetReader& reader) override;

private:
    int _easyLinesCount = 2;
    float _chanceToEasyLine = 0.5f;
    int _giftsCount = 0;
    int _objectsCountAtLine = 5;
};
