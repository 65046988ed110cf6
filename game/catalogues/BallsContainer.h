#pragma once
// The ball catalogue and the ball economy (assets/config/BallsContainer.json): which level the shop sells
// and at what price, what a ball sells for, and a ball's health, damage and speed on the run. Ball levels are
// zero-based indices into the list; the player sees level + 1. Binds itself as the context's BallsContainer.
//
// The shop sells level 0 first and moves to level L + 1 once BuyCount balls of level L were bought (only
// purchases count); once the highest level's quota is used up it keeps selling the highest level.

#include <deque>
#include <utility>
#include <vector>

#include "Gearbox/Formula/Formula.h"
#include "engine/assets/AssetReader.h"
#include "engine/assets/ConfigAsset.h"
#include "engine/core/Math.h"
#include "engine/di/Installer.h"
#include "game/catalogues/BallConfig.h"
#include "game/save/ItemData.h"

class BallsContainer : public engine::ConfigAsset, public engine::Installer {
public:
    int BallsCount() const { return static_cast<int>(_balls.size()); }
    /// The last level or past it: two balls of it do not merge (there is no level to merge them into).
    bool IsMaxLevel(int level) const { return level >= BallsCount() - 1; }
    /// Saved board balls of a level the catalogue does not have (a stale or edited profile) become balls
    /// of the last level, with one error line naming them; the board calls it as it loads.
    void ClampSavedLevels(std::deque<ItemData>& items) const;
    /// The entry of `level`, clamped into the catalogue (a level past the end gives the last entry).
    const BallConfig& GetConfig(int level) const;
    /// Position of `config` in the list, or -1.
    int GetLevel(const BallConfig& config) const;

    /// The level the shop sells now.
    int GetLevelForBuy() const;
    /// The price of that ball: the table price of the level, else the price formula, else the last table
    /// price.
    int GetBuyPrice() const;
    /// Takes the coins and counts the purchase (one profile write), or raises the not-enough notice and
    /// changes nothing. `level` is the level bought (0 when refused); placing the ball is the caller's job.
    bool TryBuyBall(int& level) const;
    /// Takes back a purchase of `level` for `price` whose ball could not be placed: the coins return and
    /// the purchase no longer counts (one profile write).
    void RefundBall(int level, int price) const;
    /// (bought, needed) of the level on sale, or (-1, -1) once the highest level's quota is used up.
    std::pair<int, int> GetBallBuyCounter() const;

    int GetSellPrice(int level) const;
    float GetHealth(int level) const;
    float GetDamage(int level) const;
    /// The run speed: the lowest level at the minimum, the highest at the maximum, evenly spaced between.
    float GetVelocity(int level) const;

    const Gearbox::Formula::Formula<int>& BuyPriceFormula() const { return _buyPriceFormula; }
    const std::vector<int>& BuyPrices() const { return _buyPrices; }

    void Read(engine::AssetReader& reader) override;
    void OnLoaded(engine::AssetReader& reader) override;
    void InstallBindings(engine::Context& context) override;

private:
    /// The walk down from the highest level; -1 when the highest level's quota is used up or the catalogue is
    /// empty. Creates (and writes) a zero buy counter for every level it reaches that has none yet.
    int GetLevelForBuyInner() const;

    Gearbox::Formula::Formula<int> _buyPriceFormula{"100+{0}*50"};
    Gearbox::Formula::Formula<int> _sellPriceFormula{"(100+{0}*50)/2"};
    Gearbox::Formula::Formula<float> _healthFormula{"{0}"};
    Gearbox::Formula::Formula<float> _damageFormula{"{0}"};
    engine::Vec2 _velocityMinMax{30, 40};
    std::vector<engine::AssetRef<BallConfig>> _balls;
    std::vector<int> _buyPrices;
};
