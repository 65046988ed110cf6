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
        /// Another session's finished report, drawn on the plot beside this one (empty: none).
        std::string plotBeside = {};
    };

    /// Plays and reports; the exit code: 0 when all levels were played and the files written, 1 otherwise
    /// (with the reason on `err`). A report to draw beside that cannot be read stops the session before it
    /// plays.
    static int Run(AutoplayPlayer& player, const Files& files, std::ostream& out, std::ostream& err);
};
