#pragma once
// Level counters and the generated lines of the level in progress. Index counts every finished level,
// normal and bonus; LevelNumber (normal levels finished) is what the difficulty of a level depends on.

#include <memory>
#include <optional>
#include <vector>

#include "game/save/DestructibleListWrapper.h"

struct LevelProgress {
    /// The most levels a profile can have finished. The level-dependent formulas take the level number as a
    /// float parameter too, exact up to 2^24 = 16777216; ten million stays inside that, and leaves a 32-bit
    /// count ample room for the numbers shown around it (Index + 1, the menu's next bottles). No player gets
    /// near it: a level a minute is nineteen years.
    static constexpr int MaxIndex = 10'000'000;

    /// Element i is line i; an element may be empty (a line stored before the ones before it).
    using Lines = std::vector<std::unique_ptr<DestructibleListWrapper>>;

    int Index = 0;
    int BonusIndex = 0;
    std::vector<int> CompletedBonusLevels;
    /// Absent until the first line of a level is stored, and again once the level is completed.
    std::optional<Lines> GeneratedLevel;

    /// Normal levels finished: the zero-based index of the normal level being played.
    int LevelNumber() const { return Index - BonusIndex; }

    /// A normal level was won: one more level finished. At MaxIndex the count stays there.
    void AdvanceLevel();
    /// A bonus level ended: one more level finished, one more of them a bonus level. At MaxIndex neither
    /// count moves, so BonusIndex never passes Index.
    void AdvanceBonusLevel();

    /// Stores line `index` (filling any gap before it with empty elements) and writes the profile. The line
    /// is moved into the profile; the returned wrapper is the stored one, for changes made later.
    DestructibleListWrapper& SetLine(int index, std::vector<DestructibleObjectData> line);

    template <class S, class F>
    static void Fields(S& s, F&& field) {
        field("Index", s.Index);
        field("BonusIndex", s.BonusIndex);
        field("CompletedBonusLevels", s.CompletedBonusLevels);
        field("GeneratedLevel", s.GeneratedLevel);
    }
};
