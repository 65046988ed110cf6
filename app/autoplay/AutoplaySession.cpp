#include "app/autoplay/AutoplaySession.h"

#include <filesystem>
#include <optional>
#include <ostream>

#include "app/autoplay/AutoplayPlot.h"
#include "app/autoplay/AutoplayReport.h"
#include "engine/platform/Files.h"
#include "engine/platform/ReplacingFile.h"
#include "game/save/GameSaver.h"

namespace {
/// The CSV written row by row as attempts end, into <path>.part, which replaces the report when the
/// session is over: the session holds no rows, a report file is always a whole session's, and the rows of
/// a session that was killed stay readable in the part file. The part file is made under a name of its own
/// and renamed into place (ReplacingFile), so neither it nor the report ever writes through a symlink, a
/// FIFO or a device found at its path.
class StreamedReport {
public:
    explicit StreamedReport(const std::string& path) : _path(path), _part(path + ".part") {
        if (_path.empty()) return;
        auto file = engine::ReplacingFile::Create(_part, ".new");
        if (!file) {
            Note(engine::Status::Fail(file.error()));
            return;
        }
        _file.emplace(std::move(*file));
        Note(_file->Write(std::string(AutoplayReport::CsvHeader) + "\n"));
        if (_error.empty()) Note(_file->Commit(false));
        _placed = _error.empty();
    }
    void Add(const AttemptRecord& attempt) {
        if (!_file || !_error.empty()) return;
        Note(_file->Write(AutoplayReport::CsvRow(attempt)));
    }
    /// Empty when the report is in place (or none was asked for), else why not.
    std::string Finish() {
        if (_path.empty()) return {};
        if (_file) Note(_file->Close());
        if (_error.empty()) {
            if (auto st = engine::Files::Replace(_part, _path); !st) _error = st.error();
        }
        if (!_error.empty() && _placed) {
            std::error_code ec;
            std::filesystem::remove(_part, ec); // the session's own file, never what stood there before
        }
        _file.reset();
        return _error;
    }

private:
    void Note(const engine::Status& st) {
        if (!st && _error.empty()) _error = "cannot write " + _part + ": " + st.error();
    }

    std::string _path, _part;
    std::optional<engine::ReplacingFile> _file;
    bool _placed = false;
    std::string _error;
};
} // namespace

int AutoplaySession::Run(AutoplayPlayer& player, const Files& files, std::ostream& out, std::ostream& err) {
    std::optional<AttemptTally> beside;
    if (!files.plotBeside.empty()) {
        auto text = engine::Files::ReadRegular(files.plotBeside);
        auto tally =
            text ? AutoplayReport::TallyOfCsv(*text) : engine::Result<AttemptTally>::Fail(text.error());
        if (!tally) {
            err << "shatterlane: --plot-beside " << files.plotBeside << ": " << tally.error() << "\n";
            return 1;
        }
        beside = std::move(*tally);
    }
    StreamedReport report(files.report);
    auto before = player.onAttempt;
    player.onAttempt = [&report, before](const AttemptRecord& attempt) {
        if (before) before(attempt);
        report.Add(attempt);
    };
    const auto savedBefore = GameSaver::SnapshotsSaved();
    const auto failedBefore = GameSaver::WritesFailed();
    int code = player.Run();
    player.onAttempt = before;
    // The levels the summary counts as won are only kept when their profile reached the disk.
    const bool allWritten = GameSaver::Flush();
    const auto failed = GameSaver::WritesFailed() - failedBefore;
    // Whatever was played is reported, also when the session stopped early.
    out << AutoplayReport::Summary(player.Tally());
    out << "Profile saves: " << GameSaver::SnapshotsSaved() - savedBefore << ", " << failed
        << " failed writes\n";
    if (code != 0) err << "shatterlane: autoplay stopped: " << player.StopReason() << "\n";
    if (failed > 0 || !allWritten) {
        err << "shatterlane: autoplay: " << failed << " writes of the profile failed"
            << (allWritten ? "" : "; the last progress of this session is not on disk") << "\n";
        code = 1;
    }
    if (const std::string error = report.Finish(); !error.empty()) {
        err << "shatterlane: --report " << files.report << ": " << error << "\n";
        code = 1;
    }
    if (!files.plot.empty()) {
        std::vector<AutoplayPlot::Series> series{{PlayStyleName::Of(player.Style()), &player.Tally()}};
        if (beside) series.push_back({std::filesystem::path(files.plotBeside).stem().string(), &*beside});
        if (auto st = engine::Files::WriteAtomic(files.plot, AutoplayPlot::Svg(series)); !st) {
            err << "shatterlane: --plot " << files.plot << ": " << st.error() << "\n";
            code = 1;
        }
    }
    return code;
}
