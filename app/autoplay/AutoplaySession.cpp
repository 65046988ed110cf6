#include "app/autoplay/AutoplaySession.h"

#include <ostream>

#include "app/autoplay/AutoplayPlot.h"
#include "app/autoplay/AutoplayReport.h"
#include "engine/platform/Files.h"

int AutoplaySession::Run(AutoplayPlayer& player, const Files& files, std::ostream& out, std::ostream& err) {
    int code = player.Run();
    // Whatever was played is reported, also when the session stopped early.
    out << AutoplayReport::Summary(player.Attempts());
    if (code != 0) err << "shatterlane: autoplay stopped: " << player.StopReason() << "\n";
    auto write = [&](const std::string& path, const std::string& text, const char* flag) {
        if (path.empty()) return;
        if (auto st = engine::Files::WriteAtomic(path, text); !st) {
            err << "shatterlane: " << flag << " " << path << ": " << st.error() << "\n";
            code = 1;
        }
    };
    write(files.report, AutoplayReport::Csv(player.Attempts()), "--report");
    write(files.plot, AutoplayPlot::Svg(player.Attempts()), "--plot");
    return code;
}
