#pragma once
// The bottle catalogue (assets/config/DestructibleObjectsConfig.json): per bottle level the breakable
// templates (weighted) and the preview model, and the formulas of a bottle's health, the damage it returns to
// a ball and the coins it pays. Bottle levels are zero-based and the formulas take level + 1. Lookups by
// level clamp into the catalogue, while the formulas hold for any level: the line generator may raise a
// bottle one level past the last entry. Binds itself as the context's DestructibleObjectsConfig.

#include <vector>

#include "Gearbox/Formula/Formula.h"
#include "engine/assets/AssetReader.h"
#include "engine/assets/ConfigAsset.h"
#include "engine/di/Installer.h"
#include "game/catalogues/BottleConfig.h"

class DestructibleObjectsConfig : public engine::ConfigAsset, public engine::Installer {
public:
    int BottlesCount() const { return static_cast<int>(_bottles.size()); }
    /// True from BottlesCount on: the last configured level can still be raised once.
    bool IsMaxLevel(int level) const { return level >= BottlesCount(); }

    /// A template of `level` drawn at random by the rounded-up weights (engine::Random).
    const engine::PrefabRef& GetObject(int level) const;
    const engine::PrefabRef& GetModel(int level) const;
    float GetModelScale(int level) const;
    /// The bottle level configuration, clamped into the catalogue.
    const BottleConfig& GetConfig(int level) const;

    float GetHealth(int level) const;
    float GetDamage(int level) const;
    int GetReward(int level) const;

    void Read(engine::AssetReader& reader) override;
    void OnLoaded(engine::AssetReader& reader) override;
    void InstallBindings(engine::Context& context) override;

private:
    Gearbox::Formula::Formula<float> _healthFormula;
    Gearbox::Formula::Formula<float> _damageFormula;
    Gearbox::Formula::Formula<int> _rewardFormula;
    std::vector<engine::AssetRef<BottleConfig>> _bottles;
};
