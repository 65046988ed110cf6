/*
 * Compares a sight with what earlier calls remembered and updates that memory in the same pass, so
 * asking twice about one sight names nothing the second time.
 */
#include "app/autoplay/NoveltyTracker.h"

#include <algorithm>
#include <cctype>

std::string NoveltyTracker::Arrivals(const Sight& sight) {
    std::vector<std::string> named;
    if (sight.bestBall > _bestBall) {
        named.push_back("ball " + std::to_string(sight.bestBall));
        _bestBall = sight.bestBall;
    }
    // The set sorts and drops duplicates: levels 9, 7, 9 are named as 7, then 9.
    std::set<int> levels(sight.bottleLevels.begin(), sight.bottleLevels.end());
    for (const int level : levels)
        if (_bottles.insert(level).second) named.push_back("bottle " + std::to_string(level));
    std::set<std::string> kinds(sight.kinds.begin(), sight.kinds.end());
    for (const std::string& kind : kinds)
        if (_kinds.insert(kind).second) named.push_back("kind " + kind);
    if (!sight.bonusField.empty() && _bonusFields.insert(sight.bonusField).second)
        named.push_back("bonus layout");
    if (sight.rows > 0) {
        // A jump from 5 rows to 8 is still one arrival, and a smaller board never lowers the mark.
        if (_rows > 0 && sight.rows > _rows) named.push_back("row");
        _rows = std::max(_rows, sight.rows);
    }
    std::string out;
    for (const std::string& n : named)
        out += (out.empty() ? "" : "; ") + n;
    return out;
}

std::string NoveltyTracker::KindOf(const std::string& templateName) {
    const auto underscore = templateName.rfind('_');
    // "Jug_" is kept whole here, because all_of over its empty tail would be true and cut it to
    // "Jug".
    if (underscore == std::string::npos || underscore + 1 == templateName.size()) return templateName;
    const bool numbered = std::all_of(templateName.begin() + static_cast<std::ptrdiff_t>(underscore) + 1,
                                      templateName.end(), [](unsigned char c) { return std::isdigit(c); });
    return numbered ? templateName.substr(0, underscore) : templateName;
}
