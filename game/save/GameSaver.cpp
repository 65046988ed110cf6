/*
 * Looks up records in the live profile, making missing ones, and takes the profile past a finished
 * level. The lookups return references for editing in place and leave it to the caller to report
 * the change; the methods that complete something report it themselves.
 */
#include "game/save/GameSaver.h"

#include <algorithm>

#include "game/save/AnalyticsEventSender.h"

namespace {
// `make` runs only when nothing matches. Use the returned reference at once: a later append to the
// same list may move its records.
template <class List, class Match, class Make>
auto& FindOrCreate(List& list, Match match, Make make) {
    auto it = std::find_if(list.begin(), list.end(), match);
    if (it != list.end()) return *it;
    // A record made on demand holds its defaults, so the profile means the same with or without it: it
    // lives in memory and reaches the file with the next real change.
    list.push_back(make());
    return list.back();
}
} // namespace

CurrencyData& GameSaver::GetCurrencyData(CurrencyType type) {
    const int key = static_cast<int>(type);
    return FindOrCreate(
        Save().CurrencyDatas, [key](const CurrencyData& d) { return d.Type == key; },
        [key] { return CurrencyData(key); });
}

SellableData& GameSaver::GetSellableData(const std::string& id) {
    return FindOrCreate(
        Save().SellableDatas, [&id](const SellableData& d) { return d.Id == id; },
        [&id] { return SellableData(id); });
}

BallBuyCounter& GameSaver::GetBallBuyCounter(int level) {
    return FindOrCreate(
        Save().BallsBuyCounter, [level](const BallBuyCounter& d) { return d.Level == level; },
        [level] { return BallBuyCounter(level); });
}

bool GameSaver::IsTutorialCompleted(TutorialType type) {
    const auto& done = Save().CompletedTutorials;
    return std::find(done.begin(), done.end(), type) != done.end();
}

void GameSaver::CompleteTutorial(TutorialType type) {
    // Keeps one entry per step and spares a save when nothing changed.
    if (IsTutorialCompleted(type)) return;
    Save().CompletedTutorials.push_back(type);
    SaveChanged();
}

void GameSaver::CompleteLevel() {
    auto& progress = Save().LevelProgress;
    // Reported before the advance, while Index still stands for the level just won: Index 4 goes
    // out as level 5.
    AnalyticsEventSender::SendLevelCompleted(progress.Index + 1);
    progress.AdvanceLevel();
    // Left in place, these lines would be taken for those of the next level.
    progress.GeneratedLevel.reset();
    SaveChanged();
}

void GameSaver::CompleteBonusLevel() {
    auto& progress = Save().LevelProgress;
    AnalyticsEventSender::SendLevelCompleted(progress.Index + 1);
    // The one step that differs from CompleteLevel; the report must come before it here too.
    progress.AdvanceBonusLevel();
    progress.GeneratedLevel.reset();
    SaveChanged();
}
