#pragma once
// A whole `--autoplay N` session: the player plays, then the summary goes to the output and the report
// and chart to their files. Shared by the executable and the soak program so both play alike.

#include <iosfwd>
#include <string>

#include "app/autoplay/AutoplayPlayer.h"

namespace engine {
class App;
}

class AutoplaySession {
public:
    struct Files {
        /// Empty: not written.
        std::string report;
        std::string plot;
    };

    /// Plays and reports; the exit code: 0 when all levels were played and the files written, 1 otherwise
    /// (with the reason on `err`).
    static int Run(AutoplayPlayer& player, const Files& files, std::ostream& out, std::ostream& err);
};
