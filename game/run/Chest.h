#pragma once
// The chest at the end of a line. The first ball that touches it opens it: the ball ends there, a reward
// ball of a level drawn from weighted formulas goes onto the first empty cell of the board, or waits in the
// profile for a cell when the board is full (saved at once either way), the cap opens, and when it is open
// the reward ball's model shows inside. Any chest opening makes the level a win. Every later ball that
// touches an opened chest just ends.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/run/FormulaAndWeight.h"

namespace engine {
class Transform;
}
namespace Gearbox::Tweens {
class AbstractTween;
}
class BallEntity;
class BallsContainer;
class MergeManager;
class SoundsManager;

class Chest : public engine::Component {
public:
    /// Any chest of the scene opened.
    static inline engine::Event<> onOpened;
    /// The reward ball shows inside the chest; its level.
    engine::Event<int> onBallCollected;

    struct Config {
        engine::Ref<Gearbox::Tweens::AbstractTween> capTween{};
        /// Where the reward ball's model shows; its object is off until then.
        engine::Ref<engine::Transform> ballParent{};
        /// Played on the reward ball's anchor once it shows (its rise out of the box).
        engine::Ref<Gearbox::Tweens::AbstractTween> riseTween{};
        std::vector<FormulaAndWeight> formulas{};
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    /// Moves the chest along world Z, keeping X and Y.
    void SetZPosition(float z);
    /// A ball touched the chest (what a collision contact with a ball does).
    void Open(BallEntity& ball);

    bool RewardGiven() const { return _rewardGiven; }
    int BallLevel() const { return _ballLevel; }
    /// The reward level for `levelNumber`: one lot drawn from the weighted formulas, the formula's value
    /// raised to 0 and clamped to the last level of the catalogue (0 when the formula cannot be evaluated
    /// or there is no lot at all).
    int RewardLevel(int levelNumber) const;

protected:
    void Inject(engine::Context& context) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void ShowRewardBall();

    Config _config;
    const BallsContainer* _container = nullptr;
    engine::Ref<MergeManager> _mergeManager;
    engine::Ref<SoundsManager> _soundsManager;
    engine::EventToken _capToken = 0;
    int _ballLevel = 0;
    bool _rewardGiven = false;
};
