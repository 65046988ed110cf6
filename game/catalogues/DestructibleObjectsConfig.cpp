/*
 * Loads the bottle levels with their three formulas and answers lookups of two kinds. Templates,
 * models and scales go through GetConfig, which clamps the level to a listed entry. Health, damage
 * and reward skip the list and evaluate a formula with level + 1, falling back to a fixed number
 * when that fails.
 */
#include "game/catalogues/DestructibleObjectsConfig.h"

#include <algorithm>
#include <string>

#include "Gearbox/Formula/FormulaField.h"
#include "Gearbox/Formula/FormulaValidator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/di/Context.h"
#include "game/catalogues/CatalogueFormula.h"

using Gearbox::Formula::FormulaField;

void DestructibleObjectsConfig::Read(engine::AssetReader& r) {
    // The three formulas have no sensible default: each must be written in the asset.
    for (const char* key : {"_healthFormula", "_damageFormula", "_rewardFormula"})
        if (!r.Has(key)) r.Fail(key, "must be set");
    FormulaField::Read(r, "_healthFormula", _healthFormula);
    FormulaField::Read(r, "_damageFormula", _damageFormula);
    FormulaField::Read(r, "_rewardFormula", _rewardFormula);
    r.Field("_bottles", _bottles);
}

void DestructibleObjectsConfig::OnLoaded(engine::AssetReader& r) {
    if (_bottles.empty()) r.Fail("_bottles", "must list at least one bottle level");
    for (std::size_t i = 0; i < _bottles.size(); ++i)
        if (!_bottles[i]) r.Fail("_bottles[" + std::to_string(i) + "]", "must name a BottleConfig asset");

    // Levels 0 to BottlesCount: the line generator may raise a bottle one past the last entry.
    Gearbox::Formula::FormulaValidator validator(r.File());
    // With 10 entries, levels 0 to 10 are checked, which the formulas see as 1 to 11.
    const int last = BottlesCount() + 1;
    validator.Check("_healthFormula", _healthFormula, 1, last, "bottle level + 1");
    validator.Check("_damageFormula", _damageFormula, 1, last, "bottle level + 1");
    validator.Check("_rewardFormula", _rewardFormula, 1, last, "bottle level + 1");
    validator.Report();
}

void DestructibleObjectsConfig::InstallBindings(engine::Context& context) {
    context.Bind<DestructibleObjectsConfig>(*this);
}

const BottleConfig& DestructibleObjectsConfig::GetConfig(int level) const {
    if (_bottles.empty() || !_bottles.back()) {
        // Static, so the reference returned stays valid after the call.
        static const BottleConfig none;
        engine::Log::Error("DestructibleObjectsConfig: no bottle levels are configured");
        return none;
    }
    // With 10 entries, a bottle raised to level 10 takes its templates and model from entry 9,
    // while its health, damage and reward are still computed for level 10.
    return *_bottles[static_cast<std::size_t>(std::clamp(level, 0, BottlesCount() - 1))].Get();
}

const engine::PrefabRef& DestructibleObjectsConfig::GetObject(int level) const {
    const BottleConfig& config = GetConfig(level);
    // Weights of 0.3 and 1.5 make 1 and 2 lots, 3 in total: lot 0 picks the first template, lots 1
    // and 2 the second. The result refers into the configuration and is not a copy.
    return config.BottleForLot(engine::Random::Range(0, config.TotalWeight()));
}

const engine::PrefabRef& DestructibleObjectsConfig::GetModel(int level) const {
    return GetConfig(level).Model();
}

float DestructibleObjectsConfig::GetModelScale(int level) const {
    return GetConfig(level).ModelScale();
}

float DestructibleObjectsConfig::GetHealth(int level) const {
    float health = 0;
    // A malformed formula text is caught inside TryCalculate and returns false, so it ends in the
    // same fallback as a failed evaluation.
    if (CatalogueFormula::TryCalculate(_healthFormula, health, level + 1)) return health;
    engine::Log::Error("Can't parse destructible object health");
    return 1;
}

float DestructibleObjectsConfig::GetDamage(int level) const {
    float damage = 0;
    if (CatalogueFormula::TryCalculate(_damageFormula, damage, level + 1)) return damage;
    engine::Log::Error("Can't parse destructible object damage");
    return 1;
}

int DestructibleObjectsConfig::GetReward(int level) const {
    int reward = 0;
    if (CatalogueFormula::TryCalculate(_rewardFormula, reward, level + 1)) return reward;
    engine::Log::Error("Can't parse destructible object reward");
    return 10;
}
