#pragma once
// Sounds tables for tests: every place with a short tone of its own (so each place's clip is told apart),
// with some entries written out by the test and extra raw text at the end of the table.

#include <map>
#include <string>

#include "game/services/sounds/SoundPlaces.h"

namespace sounds_test {

/// A 50 ms tone whose pitch follows the place's number.
inline std::string ShortTone(SoundPlace place) {
    return R"({"Recipe": {"Length": 0.05, "Tones": [{"Frequency": )" +
           std::to_string(300 + 20 * static_cast<int>(place)) + "}]}}";
}

/// The table JSON: `entries` by place name replace the short tones, "" leaves that place out.
inline std::string SoundsTable(const std::map<std::string, std::string>& entries = {},
                               const std::string& extra = {}) {
    std::string table;
    for (SoundPlace place : SoundPlaces::kAll) {
        const std::string name(SoundPlaces::Name(place));
        const auto it = entries.find(name);
        const std::string entry = it == entries.end() ? ShortTone(place) : it->second;
        if (entry.empty()) continue;
        table += (table.empty() ? "" : ", ") + ("\"" + name + "\": " + entry);
    }
    return R"({"_sounds": {)" + table + extra + "}}";
}

} // namespace sounds_test
