#pragma once
// What a player meets for the first time in a session, level by level: a new best ball, a bottle level or
// a bottle kind never seen standing before, a board that grew a row, a bonus field never played. Fed what the
// player sees when a run starts; the arrivals are named as the report's `new` column writes them ("ball 13;
// bottle 9; kind Jug; row; bonus layout"), empty when nothing is new. The first board seen sets the rows;
// later growth is an arrival.

#include <set>
#include <string>
#include <vector>

class NoveltyTracker {
public:
    struct Sight {
        /// One-based level of the best ball in play (0: none seen).
        int bestBall = 0;
        /// One-based levels of the bottles standing.
        std::vector<int> bottleLevels = {};
        /// Kinds of the bottles standing ("Bottle", "Jug", ...).
        std::vector<std::string> kinds = {};
        /// Rows of the merge board (0: no board in this scene).
        int rows = 0;
        /// The name of the bonus level's field (empty on a normal level).
        std::string bonusField = {};
    };

    /// The arrivals in `sight`, remembered so they are new only once.
    std::string Arrivals(const Sight& sight);

    /// The kind of a breakable template's name: "Jug_9" is a "Jug"; a name without a level is its own kind.
    static std::string KindOf(const std::string& templateName);

private:
    int _bestBall = 0;
    int _rows = 0;
    std::set<int> _bottles;
    std::set<std::string> _kinds;
    std::set<std::string> _bonusFields;
};
