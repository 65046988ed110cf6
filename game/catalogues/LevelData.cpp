/*
 * Checks the line generator's settings as they load and reaches the generated lines in the saved
 * profile. The line methods use none of this object's fields, which is why they can be const and
 * still change the profile.
 */
#include "game/catalogues/LevelData.h"

#include <string>

#include "game/save/GameSaver.h"

void LevelData::Read(engine::AssetReader& r) {
    r.Field("EasyLinesCount", _easyLinesCount);
    r.Field("ChanceToEasyLine", _chanceToEasyLine);
    r.Field("GiftsCount", _giftsCount);
    r.Field("ObjectsCountAtLine", _objectsCountAtLine);
}

void LevelData::OnLoaded(engine::AssetReader& r) {
    if (_easyLinesCount < 1 || _easyLinesCount > 4) r.Fail("EasyLinesCount", "must be from 1 to 4");
    // Written as a negated range so that a NaN, which fails both comparisons, is refused too.
    if (!(_chanceToEasyLine >= 0 && _chanceToEasyLine <= 1))
        r.Fail("ChanceToEasyLine", "must be from 0 to 1");
    if (_giftsCount < 0) r.Fail("GiftsCount", "must be at least 0");
    if (_objectsCountAtLine < 4) r.Fail("ObjectsCountAtLine", "must be at least 4");
    // Gifts fall on random lines, possibly all on one, and each takes a slot of its own.
    if (_giftsCount > _objectsCountAtLine)
        r.Fail("GiftsCount", "must be at most ObjectsCountAtLine (" + std::to_string(_objectsCountAtLine) +
                                 "): one line may receive every gift");
}

bool LevelData::HasGeneratedLevel() const {
    return GameSaver::Save().LevelProgress.GeneratedLevel.has_value();
}

std::vector<DestructibleObjectData>* LevelData::GetSavedLine(int index) const {
    auto& lines = GameSaver::Save().LevelProgress.GeneratedLevel;
    // The negative test comes before the cast, which would turn -1 into a huge index.
    if (!lines || index < 0 || static_cast<std::size_t>(index) >= lines->size()) return nullptr;
    auto& line = (*lines)[static_cast<std::size_t>(index)];
    // An index within the list can still have no line stored, and that too gives nullptr.
    return line ? &line->GeneratedLine : nullptr;
}

std::vector<DestructibleObjectData>&
LevelData::SetSavedLine(int index, std::vector<DestructibleObjectData> objects) const {
    return GameSaver::Save().LevelProgress.SetLine(index, std::move(objects)).GeneratedLine;
}
