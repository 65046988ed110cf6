#pragma once
// What one run paid: the coins of every object broken in it and the levels of the reward balls shown by
// the chests, in the order they were shown. At the end of a won level it also decides whether the player
// met a bottle level never shown before: the highest such level present on the track, at most one per
// level, recorded in the profile and shown in the bottle preview. The totals live for one game scene.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class BottlePreview;
class Chest;

class LevelRewardManager : public engine::Component {
public:
    struct Config {
        engine::Ref<BottlePreview> bottlePreview{};
        /// Every chest of the scene.
        std::vector<engine::Ref<Chest>> chests{};
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    /// True with the new bottle level (then recorded and shown) when one was met; false with -1 otherwise.
    bool TryGetNewBottleLevel(int& level);
    const std::vector<int>& Balls() const { return _balls; }
    int CoinsCount() const { return _coinsCount; }
    /// The objects that paid coins, so broke, in this run.
    int BrokenCount() const { return _brokenCount; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnRewarded(int coins) {
        _coinsCount += coins;
        ++_brokenCount;
    }
    void OnBallCollected(int level) { _balls.push_back(level); }

    Config _config;
    std::vector<int> _balls;
    int _coinsCount = 0;
    int _brokenCount = 0;
};
