#pragma once
// The saved board a merge test starts from, and the board as saved: shared by the boards of the test
// layout and of the real game scene, so both are set up and read back the same way.

#include <vector>

#include "game/merge/Cell.h"
#include "game/merge/DraggableObject.h"
#include "game/merge/MergeManager.h"
#include "game/save/GameSaver.h"

namespace merge_test {

/// A player past the game scene's tutorial, so it shows nothing (tests of what the tutorial leads to).
inline void GivenTutorialCompleted() {
    GameSaver::Save().CompletedTutorials = {TutorialType::Buy, TutorialType::Merge, TutorialType::Play};
    GameSaver::SaveChanged();
}

/// Writes the saved board before a scene loads: levels per cell (-1 empty), gifts pending, tutorial state.
/// The buy and play steps count as done; with the merge step pending, the game scene's tutorial marks the
/// first two equal balls (and shows nothing while there are none).
inline void GivenBoardProfile(const std::vector<int>& levels, int gifts = 0, bool mergeTutorialDone = true) {
    auto& save = GameSaver::Save();
    save.InventoryItems.clear();
    for (int level : levels)
        save.InventoryItems.emplace_back(ItemType::Ball, level);
    save.BallGifts.Count = gifts;
    save.CompletedTutorials = {TutorialType::Buy, TutorialType::Play};
    if (mergeTutorialDone) save.CompletedTutorials.push_back(TutorialType::Merge);
    GameSaver::SaveChanged();
}

/// The level of every saved entry in cell order, -1 for an empty one.
inline std::vector<int> SavedLevels() {
    std::vector<int> out;
    for (const auto& entry : GameSaver::Save().InventoryItems)
        out.push_back(entry.Level);
    return out;
}

/// The level of the item in every cell of `board` in cell order, -1 for an empty one.
inline std::vector<int> ShownLevels(const MergeManager& board) {
    std::vector<int> out;
    for (Cell* cell : board.Cells())
        out.push_back(cell->Item() ? cell->Item()->Info().Level : -1);
    return out;
}

} // namespace merge_test
