// What the disk costs a player: the same autoplayed levels from a new profile (seed 1), played once with the
// profile on the build's disk (a scratch data directory under the build tree) and once with it in memory
// (/dev/shm), in one run and timed on the wall clock, as a player waits for the disk. The game is the same
// in both (the two sessions' summaries must match), so the ratio is what the profile's writes add.
//
// Also printed: the whole-profile files written per autoplayed level over the first 30 levels, the
// measure of how many writes a level's actions cost.
//
//   bench_save_disk [--levels=N] [benchmark flags]    N levels a session, 100 unless told

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/autoplay/AutoplayPlayer.h"
#include "app/autoplay/AutoplayReport.h"
#include "bench/Clocks.h"
#include "bench/HeadlessGame.h"
#include "bench/LevelsFlag.h"
#include "bench/RatioReporter.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "game/save/GameSaver.h"

namespace {

int g_levels = 100;
/// The levels the writes are counted over (all of them in a shorter session).
constexpr int kWritesOverLevels = 30;

struct Session {
    bool played = false;
    std::string summary;
    std::uint64_t files = 0;
    int filesOverLevels = 0;
};
Session g_disk, g_memory;

/// A new directory inside `parent`; empty when it cannot be made.
std::filesystem::path Scratch(const std::filesystem::path& parent) {
    std::error_code ec;
    std::filesystem::create_directories(parent, ec);
    std::string tmpl = (parent / "shatterlane-save-disk-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) return {};
    return tmpl;
}

std::filesystem::path MemoryParent() {
    return std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                     : std::filesystem::temp_directory_path();
}

/// One session of g_levels from a new profile in `parent`; the wall seconds of its play.
double Play(const std::filesystem::path& parent, Session& session) {
    const std::filesystem::path dir = Scratch(parent);
    if (dir.empty()) {
        std::fprintf(stderr, "save_disk: cannot create a data directory in %s\n", parent.c_str());
        std::exit(1);
    }
    double seconds = 0;
    {
        const auto app = bench::BootGame(dir.string(), 1);
        AutoplayPlayer player(*app, {.levels = g_levels, .progress = false});
        const std::uint64_t filesBefore = GameSaver::FilesWritten();
        session.filesOverLevels = std::min(kWritesOverLevels, g_levels);
        player.onLevelFinished = [&](int done) {
            if (done == session.filesOverLevels) session.files = GameSaver::FilesWritten() - filesBefore;
        };
        const double start = bench::WallSeconds();
        const int code = player.Run();
        seconds = bench::WallSeconds() - start;
        if (code != 0) {
            std::fprintf(stderr, "save_disk: the session stopped: %s\n", player.StopReason().c_str());
            std::exit(1);
        }
        session.played = true;
        session.summary = AutoplayReport::Summary(player.Tally());
        GameSaver::Unload();
        GameSaver::SetSettings(std::nullopt);
    }
    // The next session reads the shipped assets afresh, as a new process would.
    engine::AssetDatabase::Clear();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return seconds;
}

void BM_AutoplayDisk(benchmark::State& state) {
    for (auto _ : state)
        state.SetIterationTime(Play(std::filesystem::path(SHATTERLANE_BUILD_DIR) / "bench-scratch", g_disk));
    state.counters["levels"] = g_levels;
}
void BM_AutoplayMemory(benchmark::State& state) {
    for (auto _ : state)
        state.SetIterationTime(Play(MemoryParent(), g_memory));
    state.counters["levels"] = g_levels;
}
// One session each: a session is long, and the two are the same game.
BENCHMARK(BM_AutoplayDisk)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_AutoplayMemory)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    if (!bench::TakeLevelsFlag(argc, argv, g_levels, "save_disk")) return 2;
    engine::Log::SetStderrEnabled(false);
    bench::RatioReporter reporter;
    if (!bench::RunAll(argc, argv, reporter)) return 1;
    if (g_disk.played && g_memory.played && g_disk.summary != g_memory.summary) {
        std::fprintf(stderr, "save_disk: the two sessions played different games:\n%s\n%s",
                     g_disk.summary.c_str(), g_memory.summary.c_str());
        return 1;
    }
    if (g_disk.played && g_memory.played)
        reporter.PrintRatio("autoplay_disk_vs_memory", "BM_AutoplayDisk", "BM_AutoplayMemory", 1.15);
    const Session& counted = g_disk.played ? g_disk : g_memory;
    if (counted.played)
        std::printf("profile files written per autoplayed level %.1f (%llu files over %d levels)\n",
                    static_cast<double>(counted.files) / counted.filesOverLevels,
                    static_cast<unsigned long long>(counted.files), counted.filesOverLevels);
    return reporter.ExitCode();
}
