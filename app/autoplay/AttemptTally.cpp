/*
 * Folds each finished attempt into its level's entry, the run times and the notes. The entries
 * stay sorted by level number, which the binary search shared by Add and AttemptsAt relies on.
 */
#include "app/autoplay/AttemptTally.h"

#include <algorithm>

namespace {
template <class Levels>
auto Find(Levels& levels, int number) {
    // Levels are played in order, so the sought one is nearly always the last.
    if (!levels.empty() && levels.back().level == number) return levels.end() - 1;
    // May return a neighbour or the end, so callers compare the number: with levels 1, 2 and 4, a
    // search for 3 gives 4, the place to insert 3.
    return std::lower_bound(levels.begin(), levels.end(), number,
                            [](const AttemptTally::Level& l, int n) { return l.level < n; });
}
} // namespace

void AttemptTally::Add(const AttemptRecord& a) {
    auto it = Find(_levels, a.level);
    if (it == _levels.end() || it->level != a.level) {
        it = _levels.insert(it, Level{});
        it->level = a.level;
    }
    Level& level = *it;
    level.bonus = a.bonus;
    // Must precede the increment, as zero attempts marks the first.
    if (level.attempts == 0) level.firstWon = a.outcome == AttemptRecord::Outcome::Win;
    ++level.attempts;
    level.won = level.won || a.outcome == AttemptRecord::Outcome::Win;
    level.coinsAfter = a.coinsAfter;
    level.bestBall = std::max(level.bestBall, a.bestBall);
    if (!a.arrivals.empty()) level.arrivals += (level.arrivals.empty() ? "" : "; ") + a.arrivals;
    // At a price of 10, 50 coins are not idle but 51 are; the wide product cannot overflow.
    level.idle =
        a.price > 0 && static_cast<long long>(a.coinsBefore) > static_cast<long long>(IdleFactor) * a.price;

    ++_attempts;
    if (a.outcome == AttemptRecord::Outcome::Fault)
        ++_faults;
    else
        _runSeconds.push_back(a.runSeconds);
    if (!a.fault.empty())
        _notes.push_back({a.level, a.attempt, a.outcome == AttemptRecord::Outcome::Fault, a.fault});
}

int AttemptTally::AttemptsAt(int number) const {
    const auto it = Find(_levels, number);
    return it != _levels.end() && it->level == number ? it->attempts : 0;
}
