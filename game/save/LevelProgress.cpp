/*
 * Moves the finished-level counts and stores generated lines in the profile; the count methods
 * change memory only, while storing a line also saves.
 */
#include "game/save/LevelProgress.h"

#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "game/save/GameSaver.h"

void LevelProgress::AdvanceLevel() {
    if (Index < MaxIndex) Index += 1;
}

void LevelProgress::AdvanceBonusLevel() {
    if (Index >= MaxIndex) return;
    Index += 1;
    BonusIndex += 1;
}

DestructibleListWrapper& LevelProgress::SetLine(int index, std::vector<DestructibleObjectData> line) {
    if (index < 0) {
        engine::Log::Error("LevelProgress::SetLine: negative line index " + std::to_string(index));
        std::abort();
    }
    if (!GeneratedLevel) GeneratedLevel.emplace();
    auto& lines = *GeneratedLevel;
    // With no lines stored and index 2, elements 0 and 1 stay null.
    while (static_cast<int>(lines.size()) <= index)
        lines.emplace_back();
    // Replacing a line destroys the old wrapper, so earlier references to it dangle.
    lines[static_cast<std::size_t>(index)] = std::make_unique<DestructibleListWrapper>(std::move(line));
    auto& stored = *lines[static_cast<std::size_t>(index)];
    GameSaver::SaveChanged();
    return stored;
}
