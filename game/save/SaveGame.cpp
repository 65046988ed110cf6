/*
 * Bounds a freshly read profile and derives the best ball level from it.
 */
#include "game/save/SaveGame.h"

#include <algorithm>

#include "game/save/ProfileBounds.h"

void SaveGame::OnAfterDeserialize() {
    ProfileBounds::Apply(*this);
}

int SaveGame::BestBallLevel() const {
    int best = 0;
    for (const ItemData& item : InventoryItems)
        if (item.Type == ItemType::Ball && item.Level >= 0) best = std::max(best, item.Level);
    return best;
}

int SaveGame::BestBallEverHeld() const {
    // BestBallLevel starts at 0, so a BestBallHeld of -1 never comes through.
    int best = std::max(BestBallHeld, BestBallLevel());
    for (int level : NewTierItems)
        best = std::max(best, level);
    return best;
}
