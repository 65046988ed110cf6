/*
 * Loads the ball levels with their prices and formulas, checks them on load, then answers what a
 * ball costs, sells for and does on the run, and carries out purchases and refunds. The level on
 * sale is not stored: each query works it out again from the buy counters in the profile, so a
 * changed counter can change the level and its price at the next call. The buy price formula takes
 * the zero-based level, while the sell, health and damage formulas take level + 1.
 */
#include "game/catalogues/BallsContainer.h"

#include <algorithm>
#include <limits>
#include <string>

#include "Gearbox/Formula/FormulaField.h"
#include "Gearbox/Formula/FormulaValidator.h"
#include "engine/core/Log.h"
#include "engine/di/Context.h"
#include "game/catalogues/CatalogueFormula.h"
#include "game/save/Currency.h"
#include "game/save/GameSaver.h"
#include "game/save/SavedCount.h"

using Gearbox::Formula::FormulaField;

void BallsContainer::Read(engine::AssetReader& r) {
    FormulaField::Read(r, "_buyPriceFormula", _buyPriceFormula);
    FormulaField::Read(r, "_sellPriceFormula", _sellPriceFormula);
    FormulaField::Read(r, "_healthFormula", _healthFormula);
    FormulaField::Read(r, "_damageFormula", _damageFormula);
    r.Field("_velocityMinMax", _velocityMinMax);
    r.Field("_balls", _balls);
    r.Field("_buyPrices", _buyPrices);
}

void BallsContainer::OnLoaded(engine::AssetReader& r) {
    if (_balls.empty()) r.Fail("_balls", "must list at least one ball level");
    for (std::size_t i = 0; i < _balls.size(); ++i)
        if (!_balls[i]) r.Fail("_balls[" + std::to_string(i) + "]", "must name a BallConfig asset");

    // Every formula is evaluated for every level it can be asked about, so a broken one is heard of now.
    Gearbox::Formula::FormulaValidator validator(r.File());
    const int count = BallsCount();
    // The price table covers the levels before this one, and the formula is needed only from here
    // on. With 3 table prices and 10 levels it is checked for levels 3 to 9; a table as long as
    // the catalogue leaves it unchecked.
    const int firstByFormula = static_cast<int>(_buyPrices.size());
    if (firstByFormula < count) {
        validator.Check("_buyPriceFormula", _buyPriceFormula, firstByFormula, count - 1,
                        "the zero-based level on sale past the end of _buyPrices");
        // Must come before the other formulas are checked: so far the validator's problems can
        // only be those of the buy price formula.
        if (_buyPrices.empty() && !validator.Problems().empty())
            validator.AddProblem("_buyPrices",
                                 "is empty, so a failing price formula leaves no price to fall back on");
    }
    validator.Check("_sellPriceFormula", _sellPriceFormula, 1, count, "ball level + 1");
    validator.Check("_healthFormula", _healthFormula, 1, count, "ball level + 1");
    validator.Check("_damageFormula", _damageFormula, 1, count, "ball level + 1");
    validator.Report();
}

void BallsContainer::InstallBindings(engine::Context& context) {
    context.Bind<BallsContainer>(*this);
}

// With 10 levels, level 12 gives entry 9 and level -1 gives entry 0. The fallback entry is static,
// so the returned reference stays valid after the call.
const BallConfig& BallsContainer::GetConfig(int level) const {
    if (_balls.empty() || !_balls.back()) {
        static const BallConfig none;
        engine::Log::Error("BallsContainer: no ball levels are configured");
        return none;
    }
    const int last = BallsCount() - 1;
    return *_balls[static_cast<std::size_t>(std::clamp(level, 0, last))].Get();
}

void BallsContainer::ClampSavedLevels(std::deque<ItemData>& items) const {
    const int last = BallsCount() - 1;
    if (last < 0) return;
    std::string clamped;
    for (std::size_t i = 0; i < items.size(); ++i) {
        ItemData& item = items[i];
        // Items of other types keep their level, whatever it is, and so do balls with a level
        // below zero.
        if (item.Type != ItemType::Ball || item.Level <= last) continue;
        clamped += (clamped.empty() ? "" : ", ") + std::string("InventoryItems[") + std::to_string(i) +
                   "].Level " + std::to_string(item.Level);
        // Changes the caller's list in place; nothing is written to the profile here. With 10
        // levels, a ball of level 12 becomes level 9.
        item.Level = last;
    }
    if (!clamped.empty())
        engine::Log::Error("The profile's board holds balls past the last ball level " +
                           std::to_string(last) + " (" + clamped + "); each counts as level " +
                           std::to_string(last));
}

// Compares addresses, not contents: a copy of an entry is not found, and an asset listed twice
// gives its first position.
int BallsContainer::GetLevel(const BallConfig& config) const {
    for (std::size_t i = 0; i < _balls.size(); ++i)
        if (_balls[i].Get() == &config) return static_cast<int>(i);
    return -1;
}

int BallsContainer::GetLevelForBuyInner() const {
    if (_balls.empty()) return -1;
    // The highest level with a full quota decides, so an unfilled quota further down does not pull
    // the shop back. With three levels, quotas of 10 and counters of 10, 10 and 4, level 2 is not
    // full but level 1 is, so level 2 is on sale.
    for (int level = BallsCount() - 1; level >= 0; --level) {
        const int bought = GameSaver::GetBallBuyCounter(level).Count;
        if (bought >= GetConfig(level).BuyCount()) return level == BallsCount() - 1 ? -1 : level + 1;
    }
    return 0;
}

int BallsContainer::GetLevelForBuy() const {
    const int level = GetLevelForBuyInner();
    // A used-up highest quota becomes the last level again; an empty catalogue gives 0.
    return level == -1 ? std::max(0, BallsCount() - 1) : level;
}

int BallsContainer::GetBuyPrice() const {
    const int level = GetLevelForBuy();
    if (level >= 0 && level < static_cast<int>(_buyPrices.size()))
        return _buyPrices[static_cast<std::size_t>(level)];
    int price = 0;
    // With two table prices and the default formula, level 4 costs 100 + 4 * 50 = 300.
    if (CatalogueFormula::TryCalculate(_buyPriceFormula, price, level)) return price;
    if (!_buyPrices.empty()) return _buyPrices.back();
    // Nothing to fall back on: the ball cannot be bought rather than being given away.
    engine::Log::Error("Can't parse balls buy price");
    return std::numeric_limits<int>::max();
}

bool BallsContainer::TryBuyBall(int& level) const {
    level = 0;
    // Price and level are both read before the counter goes up. With 9 of 10 bought, this purchase
    // fills the quota, and asking afterwards would give the next level and its price.
    const int price = GetBuyPrice();
    if (Currency::GetValue(CurrencyType::Coins) < price) {
        Currency::NotEnoughCurrency(CurrencyType::Coins);
        return false;
    }
    level = GetLevelForBuy();
    int& bought = GameSaver::GetBallBuyCounter(level).Count;
    bought = SavedCount::Add(bought, 1);
    Currency::DecreaseValue(CurrencyType::Coins, price); // writes the profile, the counter with it
    return true;
}

// The caller must pass the level and price of the purchase itself, because that purchase may
// already have moved the shop on to the next level.
void BallsContainer::RefundBall(int level, int price) const {
    int& bought = GameSaver::GetBallBuyCounter(level).Count;
    bought = std::max(0, bought - 1);
    Currency::IncreaseValue(CurrencyType::Coins, price); // writes the profile, the counter with it
}

std::pair<int, int> BallsContainer::GetBallBuyCounter() const {
    // Asks the inner walk rather than GetLevelForBuy, which would hide a used-up quota behind the
    // last level. An empty catalogue also gives (-1, -1).
    const int level = GetLevelForBuyInner();
    if (level == -1) return {-1, -1};
    return {GameSaver::GetBallBuyCounter(level).Count, GetConfig(level).BuyCount()};
}

// By the default formula level 0 sells for (100 + 1 * 50) / 2 = 75. The level is not clamped into
// the catalogue as it is in GetConfig.
int BallsContainer::GetSellPrice(int level) const {
    int price = 0;
    if (CatalogueFormula::TryCalculate(_sellPriceFormula, price, level + 1)) return price;
    engine::Log::Error("Can't parse balls sell price");
    return 100;
}

// By the default formula level 0 has a health of 1, which is also the value used when the formula
// fails.
float BallsContainer::GetHealth(int level) const {
    float health = 0;
    if (CatalogueFormula::TryCalculate(_healthFormula, health, level + 1)) return health;
    engine::Log::Error("Can't parse balls health");
    return 1;
}

// Works like GetHealth, with its own formula and the same fallback of 1.
float BallsContainer::GetDamage(int level) const {
    float damage = 0;
    if (CatalogueFormula::TryCalculate(_damageFormula, damage, level + 1)) return damage;
    engine::Log::Error("Can't parse balls damage");
    return 1;
}

float BallsContainer::GetVelocity(int level) const {
    // With a single level there is no range to spread over: it runs at the minimum.
    const float t =
        BallsCount() < 2
            ? 0.0f
            : std::clamp(static_cast<float>(level) / static_cast<float>(BallsCount() - 1), 0.0f, 1.0f);
    // With speeds of 30 to 40 and five levels, level 2 is halfway and runs at 35; levels past the
    // last stay at 40.
    return _velocityMinMax.x + (_velocityMinMax.y - _velocityMinMax.x) * t;
}
