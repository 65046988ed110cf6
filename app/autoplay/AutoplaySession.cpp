#include "app/autoplay/AutoplaySession.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>

#include "app/autoplay/AutoplayPlot.h"
#include "app/autoplay/AutoplayReport.h"
#include "engine/platform/Files.h"

namespace {
/// The CSV written row by row as attempts end, into <path>.part, which replaces the report when the
/// session is over: the session holds no rows, a report file is always a whole session's, and the rows of
/// a session that was killed stay readable in the part file.
class StreamedReport {
public:
    explicit StreamedReport(const std::string& path) : _path(path), _part(path + ".part") {
        if (_path.empty()) return;
        _out.open(_part, std::ios::trunc);
        _out << AutoplayReport::CsvHeader << "\n" << std::flush;
        Check("cannot write " + _part);
    }
    void Add(const AttemptRecord& attempt) {
        if (!_out.is_open() || !_error.empty()) return;
        _out << AutoplayReport::CsvRow(attempt) << std::flush;
        Check("cannot write " + _part);
    }
    /// Empty when the report is in place (or none was asked for), else why not.
    std::string Finish() {
        if (_path.empty()) return {};
        _out.close();
        Check("cannot write " + _part);
        std::error_code ec;
        if (_error.empty()) {
            std::filesystem::rename(_part, _path, ec);
            if (ec) _error = "cannot replace " + _path + ": " + ec.message();
        }
        if (!_error.empty()) std::filesystem::remove(_part, ec);
        return _error;
    }

private:
    void Check(const std::string& what) {
        if (_out.fail() && _error.empty()) _error = what + ": " + std::strerror(errno);
    }

    std::string _path, _part;
    std::ofstream _out;
    std::string _error;
};
} // namespace

int AutoplaySession::Run(AutoplayPlayer& player, const Files& files, std::ostream& out, std::ostream& err) {
    StreamedReport report(files.report);
    auto before = player.onAttempt;
    player.onAttempt = [&report, before](const AttemptRecord& attempt) {
        if (before) before(attempt);
        report.Add(attempt);
    };
    int code = player.Run();
    player.onAttempt = before;
    // Whatever was played is reported, also when the session stopped early.
    out << AutoplayReport::Summary(player.Tally());
    if (code != 0) err << "shatterlane: autoplay stopped: " << player.StopReason() << "\n";
    if (const std::string error = report.Finish(); !error.empty()) {
        err << "shatterlane: --report " << files.report << ": " << error << "\n";
        code = 1;
    }
    if (!files.plot.empty()) {
        if (auto st = engine::Files::WriteAtomic(files.plot, AutoplayPlot::Svg(player.Tally())); !st) {
            err << "shatterlane: --plot " << files.plot << ": " << st.error() << "\n";
            code = 1;
        }
    }
    return code;
}
