/*
 * Gathers the run's totals from events and searches the scene for a bottle level the profile does
 * not hold yet. Start and OnDestroy must stay mirror images: each subscription made in the first,
 * to the shared onRewarded event and to each chest, is undone in the second.
 */
#include "game/run/LevelRewardManager.h"

#include <algorithm>

#include "engine/core/FindObjects.h"
#include "game/previews/BottlePreview.h"
#include "game/run/Chest.h"
#include "game/run/DestructibleObject.h"
#include "game/run/DestructionReward.h"
#include "game/save/GameSaver.h"

void LevelRewardManager::Start() {
    DestructionReward::onRewarded.Subscribe(this, &LevelRewardManager::OnRewarded);
    for (auto& chest : _config.chests)
        if (chest) chest->onBallCollected.Subscribe(this, &LevelRewardManager::OnBallCollected);
}

void LevelRewardManager::OnDestroy() {
    DestructionReward::onRewarded.Unsubscribe(this, &LevelRewardManager::OnRewarded);
    for (auto& chest : _config.chests)
        if (chest) chest->onBallCollected.Unsubscribe(this, &LevelRewardManager::OnBallCollected);
}

bool LevelRewardManager::TryGetNewBottleLevel(int& level) {
    level = -1;
    auto objects = engine::FindObjectsOfType<DestructibleObject>();
    // Highest level first, so the first unmet one found is the answer: levels 2, 5 and 3 with 5
    // already met give 3.
    std::stable_sort(
        objects.begin(), objects.end(),
        [](const DestructibleObject* a, const DestructibleObject* b) { return a->Level() > b->Level(); });
    auto& met = GameSaver::Save().MetBottles;
    for (const DestructibleObject* object : objects) {
        if (std::find(met.begin(), met.end(), object->Level()) != met.end()) continue;
        level = object->Level();
        // Once recorded, this level is passed over by a second call, which may then return a lower
        // unmet one.
        met.push_back(level);
        GameSaver::SaveChanged();
        if (_config.bottlePreview) _config.bottlePreview->Spawn(level);
        return true;
    }
    return false;
}
