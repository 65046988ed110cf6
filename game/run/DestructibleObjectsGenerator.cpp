/*
 * Lays out the track once, on Start: it moves the finish and the chests to the end of the lines,
 * shares a health budget out to each line, then fills the lines with breakable objects.
 * LinePlanner does the arithmetic, the level config keeps the generated entries, and the fabric
 * beside this component turns each entry into an object. An entry is saved before its object is
 * built, because the object is set up from the saved record itself.
 */
#include "game/run/DestructibleObjectsGenerator.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/Context.h"
#include "game/catalogues/DestructibleObjectsConfig.h"
#include "game/catalogues/LevelsContainer.h"
#include "game/run/DestructibleObjectsFabric.h"

void DestructibleObjectsGenerator::Inject(engine::Context& context) {
    _bottlesContainer = context.TryResolve<DestructibleObjectsConfig>();
    _levelsContainer = context.TryResolve<LevelsContainer>();
}

void DestructibleObjectsGenerator::Start() {
    _fabric = GetComponent<DestructibleObjectsFabric>();
    // The later steps use the two catalogues without checking them again, so nothing may run past
    // this point when one is missing.
    if (!_fabric || !_bottlesContainer || !_levelsContainer) {
        engine::Log::Error("DestructibleObjectsGenerator: needs a fabric beside it and the bottle and level "
                           "catalogues in its context; no lines are built");
        return;
    }
    _levelConfig = &_levelsContainer->GetLevelConfig();
    _lineHealth = _levelsContainer->GetLineHealth();
    PlaceFinishAndChests();
    // Has to come before BuildLines, which reads each line's health as the budget for generating
    // its objects.
    GiveHealth();
    BuildLines();
}

LinePlanner::Catalogue DestructibleObjectsGenerator::PlannerCatalogue() const {
    // The lambda captures this local pointer rather than the generator, so the returned catalogue
    // depends only on the bottle catalogue staying alive.
    const DestructibleObjectsConfig* catalogue = _bottlesContainer;
    return {.health = [catalogue](int level) { return catalogue->GetHealth(level); },
            .bottlesCount = catalogue->BottlesCount()};
}

void DestructibleObjectsGenerator::PlaceFinishAndChests() {
    // Without a finish the chests are left where they stand too, since their depth is taken from
    // it.
    if (!_config.finish) return;
    engine::Transform& finish = _config.finish->GetTransform();
    engine::Vec3 position = finish.Position();
    position.z = LinePlanner::FinishZ(_config.startZPosition, _config.step,
                                      _levelConfig->ObjectsCountAtLine(), _config.finishOffset);
    finish.SetPosition(position);
    // Read after the finish has moved, so the chests line up with its new place; their x and y are
    // kept.
    const float chestZ = _config.finish->GetZPosition();
    for (const auto& line : _config.lines) {
        if (!line || !line->Chest()) continue;
        engine::Transform& chest = line->Chest()->GetTransform();
        engine::Vec3 at = chest.Position();
        at.z = chestZ;
        chest.SetPosition(at);
    }
}

void DestructibleObjectsGenerator::GiveHealth() {
    const int lines = static_cast<int>(_config.lines.size());
    // Only logged: the counts still go to the planner as they are.
    if (_levelConfig->EasyLinesCount() > lines)
        engine::Log::Error("DestructibleObjectsGenerator: the level asks for " +
                           std::to_string(_levelConfig->EasyLinesCount()) + " easy lines of " +
                           std::to_string(lines) + "; every line is easy");
    const std::vector<float> budgets =
        LinePlanner::Budgets(lines, _levelConfig->EasyLinesCount(), _levelConfig->ChanceToEasyLine(),
                             _lineHealth, _levelsContainer->HardHealthMultiplier());
    // Budgets and lines are matched by index, so an empty slot's budget goes unused rather than
    // passing to the next line.
    for (std::size_t i = 0; i < budgets.size(); ++i)
        if (_config.lines[i]) _config.lines[i]->SetHealth(budgets[i]);
}

void DestructibleObjectsGenerator::BuildLines() {
    const std::vector<int> gifts =
        LinePlanner::SpreadGifts(_levelConfig->GiftsCount(), static_cast<int>(_config.lines.size()));
    for (int i = 0; i < static_cast<int>(_config.lines.size()); ++i) {
        const auto& line = _config.lines[static_cast<std::size_t>(i)];
        // The index still advances past an empty slot, which keeps the gift counts and saved lines
        // matched to their own line.
        if (!line) continue;
        // A saved line is never regenerated, even when the level's configuration changed since.
        if (!_levelConfig->GetSavedLine(i))
            _levelConfig->SetSavedLine(i, LinePlanner::GenerateLine(line->Health(),
                                                                    gifts[static_cast<std::size_t>(i)],
                                                                    _levelConfig->ObjectsCountAtLine(),
                                                                    _config.fixingCount, PlannerCatalogue()));
        // Runs for restored and newly generated lines alike.
        Spawn(i);
    }
}

void DestructibleObjectsGenerator::Spawn(int lineIndex) {
    ++_spawning;
    const engine::Ref<LevelLine> line = _config.lines[static_cast<std::size_t>(lineIndex)];
    // The end is tested inside the loop against freshly fetched entries, so a list that changes
    // while objects are created is still read within its bounds. Leave by break, not return, or
    // the counter below is not lowered again.
    for (std::size_t i = 0;; ++i) {
        // Looked up for every object: the saved line is the one place the entries live.
        std::vector<DestructibleObjectData>* entries = _levelConfig->GetSavedLine(lineIndex);
        if (!entries || i >= entries->size() || !line || !_fabric) break;
        // A reference into the saved list, not a copy: the object keeps this address, so the entry
        // must stay in place for as long as the object lives.
        DestructibleObjectData& entry = (*entries)[i];
        // A null entry leaves a gap: if entry 1 is null, entry 2 still stands at place 2 and does
        // not move up.
        if (entry.IsNull()) continue;
        engine::Vec3 position = line->GetTransform().Position();
        position.z = LinePlanner::ObjectZ(_config.startZPosition, _config.step, static_cast<int>(i));
        _fabric->CreateObject(entry, position, &line->GetTransform());
    }
    --_spawning;
}
