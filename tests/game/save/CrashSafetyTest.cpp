// A game process killed at any moment of a save leaves a file that loads as one whole profile it wrote.

#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "tests/game/save/SaveTestFixture.h"
#include "tests/support/BrowserBuildSkip.h"

namespace {
// Every field of profile i follows from i, so a torn or mixed file cannot pass for a written one.
void MakeProfile(SaveGame& s, int i) {
    // For i = 45 this gives BonusIndex 15, 315 coins, 1 + 5 = 6 balls of level 45, 20 started
    // levels and 5 lines of eight bottles.
    s.LevelProgress.Index = i;
    s.LevelProgress.BonusIndex = i / 3;
    // The one currency record is reused, because IsWrittenProfile expects exactly one.
    if (s.CurrencyDatas.empty()) s.CurrencyDatas.emplace_back(0);
    s.CurrencyDatas[0].Value = i * 7;
    s.InventoryItems.assign(1 + i % 40, ItemData(ItemType::Ball, i));
    s.StartedLevels.assign(i % 25, i);
    // Starts from an empty list, so no line of the previous profile stays behind.
    s.LevelProgress.GeneratedLevel.emplace();
    // SetLine saves by itself, so the lines come last: a save made here already carries every
    // field that IsWrittenProfile compares.
    for (int k = 0; k < i % 20; ++k)
        s.LevelProgress.SetLine(k,
                                std::vector<DestructibleObjectData>(8, {DestructibleObjectType::Bottle, i}));
}

::testing::AssertionResult IsWrittenProfile(const SaveGame& s) {
    // The stored Index says which profile this claims to be; the other fields are then checked
    // against it.
    const int i = s.LevelProgress.Index;
    // The size is tested before CurrencyDatas[0] is read, and && stops at the first mismatch, so
    // an empty list is not indexed.
    bool ok = s.LevelProgress.BonusIndex == i / 3 && s.CurrencyDatas.size() == 1 &&
              s.CurrencyDatas[0].Value == i * 7 &&
              s.InventoryItems.size() == static_cast<std::size_t>(1 + i % 40) &&
              s.StartedLevels.size() == static_cast<std::size_t>(i % 25);
    for (auto& item : s.InventoryItems)
        ok = ok && item.Level == i;
    for (int level : s.StartedLevels)
        ok = ok && level == i;
    if (ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "profile " << i << " is not one that was written";
}

// The child's whole life: it saves until it is killed and so cannot fall through into the parent's
// assertions.
[[noreturn]] void SaveForever() {
    auto& save = GameSaver::Save();
    // Goes on from the profile on disk, so Index keeps growing from round to round.
    for (int i = save.LevelProgress.Index + 1;; ++i) {
        MakeProfile(save, i);
        GameSaver::SaveChanged();
    }
}
} // namespace

TEST_F(SaveTest, KilledWhileSavingLeavesTheOldOrTheNewProfile) {
    SKIP_IN_BROWSER_BUILD("fork");
    MakeProfile(GameSaver::Save(), 1);
    GameSaver::SaveChanged();
    // The fixed seed repeats the same delays of 0 to 20 ms, though the point a kill hits still
    // depends on scheduling.
    std::mt19937 rng(12345);
    std::uniform_int_distribution<int> delayUs(0, 20000);
    int last = 1;
    for (int round = 0; round < 40; ++round) {
        // With the live profile dropped before the fork, the child's first access reads the file
        // left by the previous round.
        GameSaver::Unload();
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForever();
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        // The file is loaded through JsonSaver directly, so the key has to be set by hand.
        // GameSaver::Save() would replace an unreadable file with a fresh profile and hide the
        // failure.
        Quillon::GameSaver::JsonSaver::EncryptionKey = GameSaver::GetEncryptionKeyWithCurrentSettings();
        auto loaded = Quillon::GameSaver::JsonSaver::LoadJson<SaveGame>(SaveDir(), "SData");
        ASSERT_EQ(loaded.outcome, Quillon::GameSaver::LoadOutcome::Loaded)
            << "round " << round << ": " << loaded.error;
        EXPECT_TRUE(IsWrittenProfile(*loaded.object)) << "round " << round;
        // A kill may lose the newest save but not go back: if the last round left 12, the child
        // began at 13 and the file holds 12 or more.
        EXPECT_GE(loaded.object->LevelProgress.Index, last) << "round " << round;
        last = loaded.object->LevelProgress.Index;
        // What the killed write left is cleared as the next owner of the data directory does.
        ASSERT_TRUE(Quillon::GameSaver::JsonSaver::RemoveStaleTemporaries(SaveDir()));
    }
    // A round killed before its first save leaves the index unchanged; without progress in some
    // round the checks above would prove nothing.
    EXPECT_GT(last, 1) << "the children never got a save written";
    for (auto& entry : std::filesystem::directory_iterator(SaveDir()))
        EXPECT_EQ(entry.path().filename(), "SData.json");
}
