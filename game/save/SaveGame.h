#pragma once
// The player's whole saved profile: everything owned and reached. One live instance exists, owned by the
// save store (GameSaver::Save()); parts of the game change it in place and then call
// GameSaver::SaveChanged(). Record lists are deques so that a reference to an element stays valid while more
// are appended. Read from its file, it is brought within ProfileBounds before anything uses it.

#include <deque>
#include <vector>

#include "Quillon/GameSaver/ISaveLoadReciever.h"
#include "game/save/BallBuyCounter.h"
#include "game/save/BallGifts.h"
#include "game/save/CurrencyData.h"
#include "game/save/ItemData.h"
#include "game/save/LevelProgress.h"
#include "game/save/RemoveDestructedPartsType.h"
#include "game/save/SellableData.h"
#include "game/save/Settings.h"
#include "game/save/TutorialType.h"

struct SaveGame : Quillon::GameSaver::ISaveLoadReciever {
    ::Settings Settings;
    ::LevelProgress LevelProgress;
    std::deque<CurrencyData> CurrencyDatas;
    std::deque<SellableData> SellableDatas;
    std::deque<BallBuyCounter> BallsBuyCounter;
    ::BallGifts BallGifts;
    /// Entry i is the item in board cell i; an empty cell is an entry with a negative level.
    std::deque<ItemData> InventoryItems{ItemData(ItemType::Ball, 0)};
    std::vector<int> NewTierItems;
    /// The best ball level the player has ever held, zero-based; -1 in a profile written before it was
    /// kept, where the best ball on the board and the levels announced stand in for it.
    int BestBallHeld = -1;
    std::vector<int> MetBottles;
    std::vector<TutorialType> CompletedTutorials;
    std::vector<int> StartedLevels;
    RemoveDestructedPartsType RemovePartsType = RemoveDestructedPartsType::Move;
    bool BallsCanBounce = true;
    /// Levels of the reward balls won while the board was full, oldest first: the board places them in the
    /// first cells that free up (and when it loads), so no ball shown as won is lost.
    std::vector<int> PendingRewardBalls;

    SaveGame() = default;
    // The live profile is one object; copies of it are almost always a mistake.
    SaveGame(const SaveGame&) = delete;
    SaveGame& operator=(const SaveGame&) = delete;
    SaveGame(SaveGame&&) = default;
    SaveGame& operator=(SaveGame&&) = default;

    /// The best ball on the board, zero-based; a board of gifts and empty cells gives the first level.
    int BestBallLevel() const;
    /// BestBallHeld, or for an older profile the best it is known to have held.
    int BestBallEverHeld() const;

    void OnBeforeSerialize() override {}
    void OnAfterDeserialize() override;

    template <class S, class F>
    static void Fields(S& s, F&& field) {
        field("Settings", s.Settings);
        field("LevelProgress", s.LevelProgress);
        field("CurrencyDatas", s.CurrencyDatas);
        field("SellableDatas", s.SellableDatas);
        field("BallsBuyCounter", s.BallsBuyCounter);
        field("BallGifts", s.BallGifts);
        field("InventoryItems", s.InventoryItems);
        field("NewTierItems", s.NewTierItems);
        field("MetBottles", s.MetBottles);
        field("CompletedTutorials", s.CompletedTutorials);
        field("StartedLevels", s.StartedLevels);
        field("RemovePartsType", s.RemovePartsType);
        field("BallsCanBounce", s.BallsCanBounce);
        field("BestBallHeld", s.BestBallHeld);
        field("PendingRewardBalls", s.PendingRewardBalls);
    }
};
