#pragma once
// The levels of the game: which scene the next level is played in (the bonus schedule) and, for normal
// levels, their configurations and line health. A config asset (assets/config/LevelsContainer.json) that
// binds itself as the single LevelsContainer of a context, so any component can receive it.

#include <vector>

#include "Gearbox/Formula/Formula.h"
#include "engine/assets/AssetReader.h"
#include "engine/assets/ConfigAsset.h"
#include "engine/di/Installer.h"
#include "game/catalogues/LevelData.h"
#include "game/save/SceneReference.h"

class LevelsContainer : public engine::ConfigAsset, public engine::Installer {
public:
    void Read(engine::AssetReader& reader) override;
    void OnLoaded(engine::AssetReader& reader) override;
    void InstallBindings(engine::Context& context) override;

    // ---------------------------------------------------------------------------------------------------
    // Scene flow
    // ---------------------------------------------------------------------------------------------------
    /// Requests the menu scene; false (logged) when it cannot be loaded.
    bool LoadMenu() const;
    /// Requests the bonus scene due now (bonus scenes in list order, over again after the last), else the
    /// game scene; false (logged) when it cannot be loaded.
    bool LoadGame() const;
    /// Whether the level now due (LevelProgress.Index) is a bonus level not yet recorded as completed.
    bool CanPlayBonusLevel() const;
    /// Whether the level at zero-based overall position `index` is on the bonus schedule.
    bool IsLevelBonus(int index) const;
    bool IsBonusLevelCompleted(int index) const;

    const SceneReference& Menu() const { return _menu; }
    const SceneReference& Game() const { return _game; }
    const std::vector<SceneReference>& BonusLevels() const { return _bonusLevels; }
    int FirstBonusLevel() const { return _firstBonusLevel; }
    int IntervalForBonusLevels() const { return _intervalForBonusLevels; }
    /// Sets the scene flow (tests and tools; the game reads it from the asset).
    void SetSceneFlow(SceneReference menu, SceneReference game, std::vector<SceneReference> bonusLevels,
                      int firstBonusLevel = 6, int intervalForBonusLevels = 6);

    // ---------------------------------------------------------------------------------------------------
    // Level catalogue
    // ---------------------------------------------------------------------------------------------------
    /// The configuration of the normal level being played: normal levels finished, modulo the number of
    /// configurations (the list starts over after its last).
    const LevelData& GetLevelConfig() const;
    /// The health budget of an easy line of the normal level being played, at most _maxLineHealth.
    float GetLineHealth() const;
    float HardHealthMultiplier() const { return _hardHealthMultiplier; }
    int LevelsConfigsCount() const { return static_cast<int>(_levelsConfigs.size()); }
    /// Configuration `index` of the list (0 to LevelsConfigsCount() - 1).
    const LevelData& LevelConfigAt(int index) const;

    /// Normal levels over which the line health formula is checked when the asset loads.
    static constexpr int CheckedNormalLevels = 1000;

private:
    void ReadSceneFlow(engine::AssetReader& reader);
    void CheckSceneFlow(engine::AssetReader& reader) const;
    void ReadCatalogue(engine::AssetReader& reader);
    void CheckCatalogue(engine::AssetReader& reader) const;

    // Scene flow fields.
    SceneReference _menu;
    SceneReference _game;
    /// One-based overall level number of the first bonus level (at least 2).
    int _firstBonusLevel = 6;
    /// Overall levels between bonus levels (at least 2).
    int _intervalForBonusLevels = 6;
    // Level catalogue fields; {0} of the line health formula is the number of normal levels finished.
    Gearbox::Formula::Formula<float> _lineHealthFormula{"55*({0}+1)"};
    int _maxLineHealth = 20000;
    float _hardHealthMultiplier = 2;
    std::vector<SceneReference> _bonusLevels;
    // Level catalogue: the configurations, used in turn.
    std::vector<engine::AssetRef<LevelData>> _levelsConfigs;
};
