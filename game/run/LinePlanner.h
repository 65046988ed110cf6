#pragma once
// The arithmetic of the line generator, apart from any scene: where objects and the finish stand, how the
// lines share the level's health budget, and how one line's budget becomes a row of bottle levels with
// gifts in it. Random draws come from engine::Random, so a seed reproduces a plan.

#include <functional>
#include <vector>

#include "game/save/DestructibleObjectData.h"

class LinePlanner {
public:
    /// What a plan needs of the bottle catalogue.
    struct Catalogue {
        /// Catalogue health of a bottle level (defined past the last entry too).
        std::function<float(int level)> health;
        int bottlesCount = 0;
        bool IsMaxLevel(int level) const { return level >= bottlesCount; }
    };

    /// World Z of the object at `index` of every line.
    static float ObjectZ(float startZ, float step, int index);
    /// World Z of the finish behind `objectsCount` objects.
    static float FinishZ(float startZ, float step, int objectsCount, float finishOffset);

    /// Budgets of `lines` lines: `easyLines` drawn lines (clamped to `lines`) are easy, each other line
    /// is easy when a draw in [0, 1] is at most `chanceToEasy`; an easy line gets `lineHealth`, a hard one
    /// `lineHealth * hardMultiplier`.
    static std::vector<float> Budgets(int lines, int easyLines, float chanceToEasy, float lineHealth,
                                      float hardMultiplier);
    /// How many of `gifts` gifts each of `lines` lines receives (uniform draws; some may get several).
    static std::vector<int> SpreadGifts(int gifts, int lines);

    /// One line: levels drawn by equal shares of the budget, `gifts` of them turned into gifts (at most one
    /// per slot), the level-raising pass, sorted by ascending level.
    static std::vector<DestructibleObjectData> GenerateLine(float health, int gifts, int objectsCount,
                                                            int fixingRounds, const Catalogue& catalogue);
    /// The level-raising pass over `entries` with `remaining` budget; returns what remains.
    static float RaiseLevels(std::vector<DestructibleObjectData>& entries, float remaining, int rounds,
                             const Catalogue& catalogue);
};
