#pragma once
// Pays the coins of its breakable object when it breaks: the bottle catalogue's reward for the template's
// own level (not the level of the description it was built from), a floating "+N" at this component's
// position (joined to its lane's text of the same moment when the scene has a FloatingCoinsTally), and
// onRewarded with the amount (the level's reward tally sums it). The coins reach the profile file with the
// rest of the frame's changes (the frame is one save transaction).

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/run/AbstractDestructionHandler.h"

namespace Gearbox::ObjectPool {
class IObjectPool;
class PoolableObjectData;
} // namespace Gearbox::ObjectPool
class FloatingCoinsTally;

class DestructionReward : public AbstractDestructionHandler {
public:
    /// Coins paid by any breakable object.
    static inline engine::Event<int> onRewarded;

    struct Config {
        const Gearbox::ObjectPool::PoolableObjectData* coinsData = nullptr;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    /// The last amount paid (0 before the break).
    int Reward() const { return _reward; }

protected:
    void Inject(engine::Context& context) override;
    void OnDestructed() override;

private:
    Config _config;
    Gearbox::ObjectPool::IObjectPool* _pool = nullptr;
    engine::Ref<FloatingCoinsTally> _tally;
    int _reward = 0;
};
