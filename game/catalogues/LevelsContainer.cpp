#include "game/catalogues/LevelsContainer.h"

#include <algorithm>
#include <string>

#include "Gearbox/Formula/FormulaField.h"
#include "Gearbox/Formula/FormulaValidator.h"
#include "engine/assets/AssetReader.h"
#include "engine/core/Log.h"
#include "engine/di/Context.h"
#include "game/catalogues/CatalogueFormula.h"
#include "game/save/GameSaver.h"

void LevelsContainer::Read(engine::AssetReader& r) {
    ReadSceneFlow(r);
    ReadCatalogue(r);
}

void LevelsContainer::OnLoaded(engine::AssetReader& r) {
    CheckSceneFlow(r);
    CheckCatalogue(r);
}

void LevelsContainer::InstallBindings(engine::Context& context) {
    context.Bind<LevelsContainer>(*this);
}

// -------------------------------------------------------------------------------------------------------
// Scene flow
// -------------------------------------------------------------------------------------------------------

void LevelsContainer::ReadSceneFlow(engine::AssetReader& r) {
    r.Field("_menu", _menu.path);
    r.Field("_game", _game.path);
    r.Field("_firstBonusLevel", _firstBonusLevel);
    r.Field("_intervalForBonusLevels", _intervalForBonusLevels);
    std::vector<std::string> bonus;
    for (const auto& scene : _bonusLevels)
        bonus.push_back(scene.path);
    r.Field("_bonusLevels", bonus);
    _bonusLevels.clear();
    for (auto& path : bonus)
        _bonusLevels.push_back({std::move(path)});
}

void LevelsContainer::CheckSceneFlow(engine::AssetReader& r) const {
    if (_firstBonusLevel < 2) r.Fail("_firstBonusLevel", "must be at least 2");
    if (_intervalForBonusLevels < 2) r.Fail("_intervalForBonusLevels", "must be at least 2");
    // Every scene the flow can go to is checked now: one left unset or not in the build would only show
    // when the player gets there, as a scene that never opens.
    auto check = [&r](const std::string& key, const SceneReference& scene) {
        if (!scene.IsSet()) r.Fail(key, "must name a scene");
        if (!scene.Exists()) r.Fail(key, "no scene is registered as \"" + scene.path + "\"");
    };
    check("_menu", _menu);
    check("_game", _game);
    // The schedule always has bonus levels (both of its numbers are at least 2), so a scene must play them.
    if (_bonusLevels.empty()) r.Fail("_bonusLevels", "must name at least one bonus scene");
    for (std::size_t i = 0; i < _bonusLevels.size(); ++i)
        check("_bonusLevels[" + std::to_string(i) + "]", _bonusLevels[i]);
}

void LevelsContainer::SetSceneFlow(SceneReference menu, SceneReference game,
                                   std::vector<SceneReference> bonusLevels, int firstBonusLevel,
                                   int intervalForBonusLevels) {
    _menu = std::move(menu);
    _game = std::move(game);
    _bonusLevels = std::move(bonusLevels);
    _firstBonusLevel = firstBonusLevel;
    _intervalForBonusLevels = intervalForBonusLevels;
}

bool LevelsContainer::LoadMenu() const {
    return _menu.Load();
}

bool LevelsContainer::LoadGame() const {
    if (!CanPlayBonusLevel()) return _game.Load();
    if (_bonusLevels.empty()) {
        // Only a scene flow set in code gets here (the asset refuses an empty list): play on in the game
        // scene.
        engine::Log::Error(
            "LevelsContainer: a bonus level is due but no bonus scene is set; the game scene is "
            "played instead");
        return _game.Load();
    }
    const int count = static_cast<int>(_bonusLevels.size());
    // A damaged profile may hold a negative count; the schedule still picks a scene of the list.
    const int turn = ((GameSaver::Save().LevelProgress.BonusIndex % count) + count) % count;
    return _bonusLevels[static_cast<std::size_t>(turn)].Load();
}

bool LevelsContainer::CanPlayBonusLevel() const {
    const int index = GameSaver::Save().LevelProgress.Index;
    if (IsBonusLevelCompleted(index)) return false;
    return IsLevelBonus(index);
}

bool LevelsContainer::IsLevelBonus(int index) const {
    const long long n = static_cast<long long>(index) + 1;
    if (n < _firstBonusLevel || _intervalForBonusLevels <= 0) return false;
    return (n - _firstBonusLevel) % _intervalForBonusLevels == 0;
}

bool LevelsContainer::IsBonusLevelCompleted(int index) const {
    const auto& done = GameSaver::Save().LevelProgress.CompletedBonusLevels;
    return std::find(done.begin(), done.end(), index) != done.end();
}

// -------------------------------------------------------------------------------------------------------
// Level catalogue
// -------------------------------------------------------------------------------------------------------

void LevelsContainer::ReadCatalogue(engine::AssetReader& r) {
    Gearbox::Formula::FormulaField::Read(r, "_lineHealthFormula", _lineHealthFormula);
    r.Field("_maxLineHealth", _maxLineHealth);
    r.Field("_hardHealthMultiplier", _hardHealthMultiplier);
    r.Field("_levelsConfigs", _levelsConfigs);
}

void LevelsContainer::CheckCatalogue(engine::AssetReader& r) const {
    for (std::size_t i = 0; i < _levelsConfigs.size(); ++i)
        if (!_levelsConfigs[i])
            r.Fail("_levelsConfigs[" + std::to_string(i) + "]", "must name a LevelData asset");
    Gearbox::Formula::FormulaValidator validator(r.File());
    validator.Check("_lineHealthFormula", _lineHealthFormula, 0, CheckedNormalLevels - 1,
                    "the number of normal levels finished");
    validator.Report();
}

const LevelData& LevelsContainer::LevelConfigAt(int index) const {
    static const LevelData defaults;
    const LevelData* level = _levelsConfigs.at(static_cast<std::size_t>(index)).Get();
    return level ? *level : defaults;
}

const LevelData& LevelsContainer::GetLevelConfig() const {
    if (_levelsConfigs.empty()) {
        // Nothing to build a level from; defaults keep the level playable while the error is fixed.
        static const LevelData defaults;
        engine::Log::Error(
            "LevelsContainer: no level configurations are set (_levelsConfigs); using the defaults");
        return defaults;
    }
    const int count = static_cast<int>(_levelsConfigs.size());
    // A damaged profile may hold a negative level number; it still picks a configuration of the list.
    const int n = GameSaver::Save().LevelProgress.LevelNumber();
    const int index = ((n % count) + count) % count;
    return *_levelsConfigs[static_cast<std::size_t>(index)].Get();
}

float LevelsContainer::GetLineHealth() const {
    float health = 0;
    const int levelNumber = GameSaver::Save().LevelProgress.LevelNumber();
    if (CatalogueFormula::TryCalculate(_lineHealthFormula, health, levelNumber))
        return std::min(health, static_cast<float>(_maxLineHealth));
    engine::Log::Error("Can't parse line health");
    return 60;
}
