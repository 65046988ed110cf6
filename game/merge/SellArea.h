#pragma once
// The drop target beside the board where balls are sold: a ball dropped on it leaves the board and pays
// its sell price in coins, with a floating "+amount" at the spawn point, coins flying from there to the
// scene's coin counter (its CoinFlight, when it has one) and a haptic pulse. While a drag
// runs the bucket wears the drag colour exactly when a drop would sell. Selling is refused for the last
// ball on the board, before the merge tutorial is done, and for anything that is not a ball (a gift is
// worth a ball, not a level-0 price).
//
// A sale is one save step: the board frees the cell and the sale pays the coins inside the board's drop,
// which reaches the profile in one write.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/services/IHaptics.h"
#include "game/merge/IDropInteractable.h"

namespace engine {
class SpriteRenderer;
class Transform;
} // namespace engine
namespace Gearbox::ObjectPool {
class IObjectPool;
class PoolableObjectData;
} // namespace Gearbox::ObjectPool
class BallsContainer;
class CoinFlight;
class MergeManager;
class SoundsManager;

class SellArea : public engine::Component, public IDropInteractable {
public:
    struct Config {
        /// The bucket, tinted during drags.
        engine::Ref<engine::SpriteRenderer> bucketIcon{};
        engine::Color normalColor = engine::Color::White();
        engine::Color dragColor{1, 0, 0, 1};
        /// Where the coin text appears.
        engine::Ref<engine::Transform> coinsSpawnPoint{};
        /// The pooled floating text (its root carries a TextEffect).
        const Gearbox::ObjectPool::PoolableObjectData* coinsData = nullptr;
        /// {0} is the formatted amount.
        std::string coinsFormat = "+{0}";
        engine::HapticPattern hapticType = engine::HapticPattern::LightImpact;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    /// False while the board holds exactly one ball; otherwise whether the merge tutorial is done.
    bool CanSell() const;
    /// Taken when a drop of `item` would sell it, Refused otherwise.
    DropKind Accepts(const DraggableObject& item) const override;
    /// The sale of an item whose cell the board has freed: coins, the item gone, the coin text, a haptic.
    void Take(DraggableObject& item) override;

protected:
    void Inject(engine::Context& context) override;
    void Start() override;
    void OnDestroy() override;

private:
    /// CanSell, and `item` is a ball.
    bool CanSell(const DraggableObject& item) const;
    void OnDragStarted();
    void OnReleased();
    void SetTint(const engine::Color& color);
    void ShowCoins(int price);
    void FlyCoins(const engine::Vec3& from);

    Config _config;
    engine::Ref<CoinFlight> _coinFlight;
    const BallsContainer* _ballsContainer = nullptr;
    engine::Ref<MergeManager> _mergeManager;
    engine::Ref<SoundsManager> _soundsManager;
    Gearbox::ObjectPool::IObjectPool* _pool = nullptr;
};
