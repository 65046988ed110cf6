// The heaviest run the shipped content makes, played headless from the press of start to the level's
// outcome in the real game scene: the level configuration with the most objects a line, every active
// board cell holding a ball, the lines generated from the same seed each time. Measures the wall time of
// the run against the game time it simulates (fixed 1/60 s frames): a designer's balancing pass plays
// thousands of levels this way, so a run must go at least 200 times faster than real time.
//
// Also printed: the balls, broken objects and frames of one run, the peak resident memory of the process,
// and the main thread's CPU time per level of an autoplayed session from a new profile (seed 1, the profile
// in memory): what a whole level costs, board work, windows and loads included.
//
//   bench_run [--levels=N] [benchmark flags]    N levels in the autoplayed session, 30 unless told

#include "app/autoplay/AutoplayPlayer.h"
#include "bench/Clocks.h"
#include "bench/HeadlessGame.h"
#include "bench/LevelsFlag.h"
#include "bench/RatioReporter.h"

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/app/App.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/FindObjects.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/di/Context.h"
#include "game/catalogues/LevelsContainer.h"
#include "game/merge/MergeManager.h"
#include "game/run/BallsManager.h"
#include "game/run/DestructibleObject.h"
#include "game/run/EndLevelHandler.h"
#include "game/save/GameSaver.h"
#include "game/scenes/GameProject.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/templates/GameTemplates.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
/// No run of the shipped content lasts this long; a run that does has hung.
constexpr float kMaxRunSeconds = 120.0f;
constexpr int kBoardBallLevel = 2;

/// A memory-backed scratch directory where there is one: a balancing pass keeps no profile, and the
/// profile's flushed writes (every coin paid) would time the disk instead of the run.
std::filesystem::path ScratchDir(const char* name) {
    const std::filesystem::path scratch =
        std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    const auto dir = scratch / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

std::unique_ptr<engine::App> g_app;

engine::App& TheApp() {
    if (!g_app) g_app = bench::BootGame(ScratchDir("shatterlane-bench-run").string(), 1);
    return *g_app;
}

/// The game closed down as a process ends, so the next benchmark boots its own from the shipped assets.
void CloseGame() {
    g_app.reset();
    GameSaver::Unload();
    GameSaver::SetSettings(std::nullopt);
    engine::AssetDatabase::Clear();
}

/// The normal level whose configuration puts the most objects on a line (bonus levels skipped), with a
/// full board, its lines not generated yet.
void HeaviestLevel() {
    auto& save = GameSaver::Save();
    const auto& levels = engine::AssetDatabase::Get<LevelsContainer>("LevelsContainer");
    int heaviest = 0;
    for (int i = 0; i < levels.LevelsConfigsCount(); ++i)
        if (levels.LevelConfigAt(i).ObjectsCountAtLine() >
            levels.LevelConfigAt(heaviest).ObjectsCountAtLine())
            heaviest = i;
    save.LevelProgress.Index = heaviest;
    save.LevelProgress.BonusIndex = 0;
    save.LevelProgress.GeneratedLevel.reset();
    save.InventoryItems.clear();
    for (int i = 0; i < 16; ++i)
        save.InventoryItems.emplace_back(ItemType::Ball, kBoardBallLevel);
    GameSaver::SaveChanged();
}

struct RunStats {
    int balls = 0;
    int broken = 0;
    long frames = 0;
    double wall = 0;
    double simulated = 0;
};
RunStats g_last;
double g_wall = 0, g_simulated = 0;

RunStats PlayOnce() {
    HeaviestLevel();
    engine::Random::InitState(1);
    engine::SceneManager::LoadSceneImmediate(GameScenes::Game);
    // The board builds and the lines spawn, one object a frame.
    for (int i = 0; i < 30; ++i)
        TheApp().Tick(kFrame);
    auto& manager = engine::SceneManager::GetActiveScene().GetContext().Resolve<BallsManager>();
    auto* end = engine::FindObjectOfType<EndLevelHandler>();
    RunStats stats;
    const double start = bench::WallSeconds();
    manager.StartGame();
    stats.balls = static_cast<int>(manager.Balls().size());
    while (!end->IsEnded() && stats.frames * kFrame < kMaxRunSeconds) {
        TheApp().Tick(kFrame);
        ++stats.frames;
    }
    stats.wall = bench::WallSeconds() - start;
    stats.simulated = static_cast<double>(stats.frames) * kFrame;
    for (auto* object : engine::FindObjectsOfType<DestructibleObject>())
        stats.broken += object->IsDestructed() ? 1 : 0;
    return stats;
}

void BM_Run(benchmark::State& state) {
    TheApp();
    for (auto _ : state) {
        const RunStats stats = PlayOnce();
        state.SetIterationTime(stats.wall);
        g_wall += stats.wall;
        g_simulated += stats.simulated;
        g_last = stats;
    }
    CloseGame();
}
BENCHMARK(BM_Run)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);

int g_levels = 30;
double g_cpuPerLevel = 0;

/// One autoplayed session of g_levels from a new profile; the main thread's CPU seconds a level.
void BM_AutoplaySession(benchmark::State& state) {
    for (auto _ : state) {
        const auto dir = ScratchDir("shatterlane-bench-run-autoplay");
        g_app = bench::BootGame(dir.string(), 1);
        AutoplayPlayer player(*g_app, {.levels = g_levels, .progress = false});
        const double start = bench::ThreadSeconds();
        const int code = player.Run();
        const double seconds = bench::ThreadSeconds() - start;
        if (code != 0) {
            std::fprintf(stderr, "run: the autoplayed session stopped: %s\n", player.StopReason().c_str());
            std::exit(1);
        }
        state.SetIterationTime(seconds);
        g_cpuPerLevel = seconds / g_levels;
        CloseGame();
        std::filesystem::remove_all(dir);
    }
    state.counters["levels"] = g_levels;
}
// One session: it is long, and every session of a seed is the same game.
BENCHMARK(BM_AutoplaySession)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    if (!bench::TakeLevelsFlag(argc, argv, g_levels, "run")) return 2;
    engine::Log::SetStderrEnabled(false);
    bench::RatioReporter reporter;
    if (!bench::RunAll(argc, argv, reporter)) return 1;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("run: %d balls, %d objects broken, %ld frames (%.2f s of game time)\n", g_last.balls,
                g_last.broken, g_last.frames, g_last.simulated);
    std::printf("peak resident memory %.1f MiB (goal <= 64 MiB headless)\n", usage.ru_maxrss / 1024.0);
    if (g_cpuPerLevel > 0)
        std::printf("autoplay CPU per level %.1f ms (main thread, %d levels, the profile in memory)\n",
                    g_cpuPerLevel * 1000.0, g_levels);
    reporter.PrintQuotient("run_wall_vs_simulated", g_wall, g_simulated, 0.005, 4);
    return reporter.ExitCode();
}
