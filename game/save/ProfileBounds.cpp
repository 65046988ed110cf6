#include "game/save/ProfileBounds.h"

#include <climits>
#include <cstddef>
#include <string>

#include "engine/core/Log.h"
#include "game/save/SaveGame.h"

namespace {
/// `value` brought into [low, high], with the error line when it moves; `highBound` names the upper limit.
void Bound(const std::string& field, int& value, int low, int high, const std::string& highBound) {
    const int was = value;
    if (value < low)
        value = low;
    else if (value > high)
        value = high;
    else
        return;
    engine::Log::Error("The profile's " + field + " is " + std::to_string(was) + ", " +
                       (was < low ? "below " + std::to_string(low) : "more than " + highBound) +
                       "; it counts as " + std::to_string(value));
}
} // namespace

void ProfileBounds::Apply(SaveGame& save) {
    auto& progress = save.LevelProgress;
    Bound("LevelProgress.Index", progress.Index, 0, LevelProgress::MaxIndex,
          "the levels the game counts (" + std::to_string(LevelProgress::MaxIndex) + ")");
    Bound("LevelProgress.BonusIndex", progress.BonusIndex, 0, progress.Index,
          "the levels finished (LevelProgress.Index " + std::to_string(progress.Index) + ")");
    for (std::size_t i = 0; i < save.CurrencyDatas.size(); ++i)
        Bound("CurrencyDatas[" + std::to_string(i) + "].Value", save.CurrencyDatas[i].Value, 0, INT_MAX,
              "the largest amount");
    // Below -1 is no level; -1 itself says the record was never kept.
    Bound("BestBallHeld", save.BestBallHeld, -1, INT_MAX, "the largest level");
}
