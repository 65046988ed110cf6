// A change of a well-filled profile saved and waited for (SaveChanged, then Flush: serialising, handing over,
// the writer's write, flush and rename) against writing the same bytes with plain open/write/flush/rename
// under the same flush policy: what the store adds on top of the file system. And what a frame pays for a
// change (SaveChanged alone: the writer writes on its own thread) against the same plain write: no frame
// waits for the disk.

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Quillon/GameSaver/JsonSaver.h"
#include "Quillon/GameSaver/RecordJson.h"
#include "bench/RatioReporter.h"
#include "engine/core/Log.h"
#include "engine/platform/DataDirectoryLock.h"
#include "engine/platform/Files.h"
#include "game/save/GameSaver.h"

namespace {
// Times a full save, its serializing and encoding steps alone, and a plain file write of the same
// size, all on one large synthetic profile. Each benchmark calls Setup() first, which does its
// work only once, so any subset can run in any order. The profile lives in a fresh temporary
// directory that main removes at the end; g_dir holds its path and also marks setup as done.
std::filesystem::path g_dir;

void FillProfile(SaveGame& s) {
    s.InventoryItems.assign(40, ItemData(ItemType::Ball, 3));
    s.LevelProgress.Index = 120;
    s.LevelProgress.BonusIndex = 20;
    // The generated level must exist before the loop appends to it. It ends up with 20 lines of 20
    // objects, 400 in all.
    s.LevelProgress.GeneratedLevel.emplace();
    for (int i = 0; i < 20; ++i) {
        // Gives 5, 11, 17 and so on up to 119, which stays below the level index of 120.
        s.LevelProgress.CompletedBonusLevels.push_back(i * 6 + 5);
        s.LevelProgress.GeneratedLevel->push_back(std::make_unique<DestructibleListWrapper>(
            std::vector<DestructibleObjectData>(20, {DestructibleObjectType::Bottle, i})));
        s.CurrencyDatas.emplace_back(i).Value = 1000 * i;
        s.SellableDatas.emplace_back("item-" + std::to_string(i)).Has = i % 2 == 0;
        s.BallsBuyCounter.emplace_back(i).Count = i * 3;
        s.NewTierItems.push_back(i);
        s.MetBottles.push_back(i);
        s.CompletedTutorials.push_back(static_cast<TutorialType>(i % 3));
        s.StartedLevels.push_back(i + 1);
    }
}

void Setup() {
    if (!g_dir.empty()) return;
    engine::Log::SetStderrEnabled(false);
    std::string tmpl = (std::filesystem::temp_directory_path() / "shatterlane-bench-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) std::abort();
    g_dir = tmpl;
    engine::DataDirectory::Set(g_dir);
    // Saved as the game saves: with the data directory's lock held.
    static auto lock = engine::DataDirectoryLock::Acquire(g_dir);
    if (!lock) std::abort();
    GameSaver::SetSettings(Quillon::GameSaver::GameSaverSettings{});
    FillProfile(GameSaver::Save());
    GameSaver::SaveChanged();
}

void BM_SaveChanged(benchmark::State& state) {
    Setup();
    auto& progress = GameSaver::Save().LevelProgress;
    for (auto _ : state) {
        progress.Index ^= 1; // an unchanged profile is not written at all
        GameSaver::SaveChanged();
        GameSaver::Flush();
    }
}

void BM_SaveChangedOnFrame(benchmark::State& state) {
    Setup();
    auto& progress = GameSaver::Save().LevelProgress;
    for (auto _ : state) {
        progress.Index ^= 1;
        GameSaver::SaveChanged();
    }
    GameSaver::Flush();
}

// The baseline: the very bytes the store writes, with a temporary file, flush, rename and directory flush.
void BM_RawWrite(benchmark::State& state) {
    Setup();
    const auto bytes = *engine::Files::ReadAll(GameSaver::GetSettings().SavePath());
    const std::string target = (g_dir / "Raw.json").string();
    // Sits in the same directory as the target, because rename replaces a file atomically only
    // within one file system.
    const std::string temp = target + ".new";
    const std::string dir = g_dir.string();
    const bool sync = GameSaver::GetSettings().SyncWrites();
    for (auto _ : state) {
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        // A failed open also ends here, since writing to descriptor -1 returns -1; a short write
        // would make the timing meaningless.
        if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) std::abort();
        // The data is flushed before the rename, so the target name cannot come to refer to
        // contents that never reached the disk.
        if (sync) ::fsync(fd);
        ::close(fd);
        ::rename(temp.c_str(), target.c_str());
        // The rename itself is a change to the directory, which needs its own flush to be durable.
        if (sync) {
            int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            ::fsync(dfd);
            ::close(dfd);
        }
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

// The parts of a save that are not the file system, for when the ratio moves.
void BM_Serialize(benchmark::State& state) {
    Setup();
    for (auto _ : state)
        benchmark::DoNotOptimize(Quillon::GameSaver::RecordJson::Write(GameSaver::Save()));
}
void BM_Scramble(benchmark::State& state) {
    Setup();
    // Serialized once outside the loop, leaving only the encoding to be timed.
    const std::string text = Quillon::GameSaver::RecordJson::Write(GameSaver::Save());
    for (auto _ : state)
        benchmark::DoNotOptimize(Quillon::GameSaver::JsonSaver::EncodeForFile(text, -518));
}

BENCHMARK(BM_SaveChanged);
BENCHMARK(BM_SaveChangedOnFrame);
BENCHMARK(BM_Serialize);
BENCHMARK(BM_Scramble);
BENCHMARK(BM_RawWrite);
} // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter;
    if (!bench::RunAll(argc, argv, reporter)) return 1;
    reporter.PrintRatio("save_changed_vs_raw_write", "BM_SaveChanged", "BM_RawWrite", 1.5);
    reporter.PrintRatio("save_on_frame_vs_raw_write", "BM_SaveChangedOnFrame", "BM_RawWrite", 0.25);
    GameSaver::Unload();
    std::error_code ec;
    std::filesystem::remove_all(g_dir, ec);
    return reporter.ExitCode();
}
