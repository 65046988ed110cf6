// The heaviest run the shipped content makes, played headless from the press of start to the level's
// outcome in the real game scene: the level configuration with the most objects a line, every active
// board cell holding a ball, the lines generated from the same seed each time. Measures the wall time of
// the run against the game time it simulates (fixed 1/60 s frames): a designer's balancing pass plays
// thousands of levels this way, so a run must go at least 200 times faster than real time.
//
// Also printed: the balls, broken objects and frames of one run, and the peak resident memory of the
// process.

#include "bench/Clocks.h"
#include "bench/RatioReporter.h"

#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/app/App.h"
#include "engine/core/FindObjects.h"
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
#include "game/scenes/GameTemplates.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
/// No run of the shipped content lasts this long; a run that does has hung.
constexpr float kMaxRunSeconds = 120.0f;
constexpr int kBoardBallLevel = 2;

engine::App& TheApp() {
    static std::unique_ptr<engine::App> app = [] {
        engine::AppOptions o;
        o.headless = true;
        o.seed = 1;
        o.dt = kFrame;
        o.assetsDir = SHATTERLANE_ASSETS_DIR;
        // A memory-backed scratch directory where there is one: a balancing pass keeps no profile, and the
        // profile's flushed writes (every coin paid) would time the disk instead of the run.
        const std::filesystem::path scratch =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        const auto dir = scratch / "shatterlane-bench-run";
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        o.dataDir = dir.string();
        auto a = std::make_unique<engine::App>(o);
        RegisterGameTemplates();
        GameProject::Install();
        RegisterGameScenes();
        return a;
    }();
    return *app;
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
}
BENCHMARK(BM_Run)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);

} // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter;
    if (!bench::RunAll(argc, argv, reporter)) return 1;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("run: %d balls, %d objects broken, %ld frames (%.2f s of game time)\n", g_last.balls,
                g_last.broken, g_last.frames, g_last.simulated);
    std::printf("peak resident memory %.1f MiB (goal <= 64 MiB headless)\n", usage.ru_maxrss / 1024.0);
    std::printf("ratio run_wall_vs_simulated %.4f target<=0.005\n",
                g_simulated > 0 ? g_wall / g_simulated : 0.0);
    return 0;
}
