#pragma once
// The game's save store: the live profile (GameSaver::Save()), reporting a change of it
// (GameSaver::SaveChanged(), written when the action or frame ends), the find-or-create lookups into its
// lists and the progress steps of a won level.

#include <string>

#include "Quillon/GameSaver/GameSaverGeneric.h"
#include "game/save/BaseProfile.h"
#include "game/save/CurrencyType.h"
#include "game/save/SaveGame.h"

class GameSaver : public Quillon::GameSaver::GameSaverGeneric<SaveGame, BaseProfile> {
public:
    /// The live record of `type`; appended (with 0) when the profile has none yet; nothing is written.
    static CurrencyData& GetCurrencyData(CurrencyType type);
    /// The live record of `id`; appended (not owned) when the profile has none yet; nothing is written.
    static SellableData& GetSellableData(const std::string& id);
    /// The live buy counter of ball `level`; appended (0 bought) when the profile has none yet; nothing is
    /// written.
    static BallBuyCounter& GetBallBuyCounter(int level);

    /// Whether the tutorial step `type` is recorded as done: the tutorial, the cells and the sell area ask.
    static bool IsTutorialCompleted(TutorialType type);
    /// Records the step as done (once, however often it is called) and writes the profile.
    static void CompleteTutorial(TutorialType type);

    /// A normal level was won (or skipped): reports it, moves on to the next level, drops its lines, writes.
    static void CompleteLevel();
    /// A bonus level ended: as CompleteLevel, and one more bonus level finished.
    static void CompleteBonusLevel();
};
