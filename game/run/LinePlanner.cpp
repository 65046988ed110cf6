/*
 * Turns a level's numbers into plans: positions along Z, a health budget per line, a gift count
 * per line, and the objects of a single line. No function keeps state, so the results of Budgets
 * and SpreadGifts reach GenerateLine only through the caller. GenerateLine calls RaiseLevels
 * itself to spend what its first pass left over. The order and number of random draws are part of
 * the result: adding, dropping or moving a draw changes what a given seed yields.
 */
#include "game/run/LinePlanner.h"

#include <algorithm>

#include "engine/core/Random.h"

float LinePlanner::ObjectZ(float startZ, float step, int index) {
    return startZ + step * static_cast<float>(index);
}

float LinePlanner::FinishZ(float startZ, float step, int objectsCount, float finishOffset) {
    // The last object has index objectsCount - 1. With startZ 10, step 2, 5 objects and offset 3
    // the finish stands at 10 + 2 * 4 + 3 = 21.
    return ObjectZ(startZ, step, objectsCount - 1) + finishOffset;
}

std::vector<float> LinePlanner::Budgets(int lines, int easyLines, float chanceToEasy, float lineHealth,
                                        float hardMultiplier) {
    std::vector<float> budgets(static_cast<std::size_t>(std::max(lines, 0)), 0.0f);
    std::vector<int> open;
    for (int i = 0; i < lines; ++i)
        open.push_back(i);
    // Draws without replacement: `open` holds the lines not yet picked, and erasing each pick
    // keeps one line from using up two of the easy places.
    for (int n = std::clamp(easyLines, 0, lines); n > 0; --n) {
        const int pick = engine::Random::Range(0, static_cast<int>(open.size()));
        budgets[static_cast<std::size_t>(open[static_cast<std::size_t>(pick)])] = lineHealth;
        open.erase(open.begin() + pick);
    }
    // Only the lines left in `open` draw here. With lineHealth 100 and hardMultiplier 1.5 each of
    // them gets 100 or 150.
    for (const int line : open)
        budgets[static_cast<std::size_t>(line)] =
            engine::Random::Value() <= chanceToEasy ? lineHealth : lineHealth * hardMultiplier;
    return budgets;
}

std::vector<int> LinePlanner::SpreadGifts(int gifts, int lines) {
    std::vector<int> counts(static_cast<std::size_t>(std::max(lines, 0)), 0);
    // Without lines there is no index to draw, so the gifts are dropped and the result is empty.
    if (lines <= 0) return counts;
    for (int g = 0; g < gifts; ++g)
        ++counts[static_cast<std::size_t>(engine::Random::Range(0, lines))];
    return counts;
}

std::vector<DestructibleObjectData> LinePlanner::GenerateLine(float health, int gifts, int objectsCount,
                                                              int fixingRounds, const Catalogue& catalogue) {
    std::vector<DestructibleObjectData> entries;
    entries.reserve(static_cast<std::size_t>(std::max(objectsCount, 0)));
    float remaining = health;
    int slots = objectsCount;
    std::vector<int> candidates;
    for (int i = 0; i < objectsCount; ++i) {
        // What a cheap bottle leaves unspent is shared among the slots still to fill. With health
        // 10 and 3 slots the first share is 3.33; if a bottle of health 1 is drawn, the next share
        // is 9 / 2 = 4.5.
        const float share = remaining / static_cast<float>(slots);
        candidates.clear();
        // Stops at the first level above the share, so the catalogue's health must not fall as the
        // level rises.
        for (int level = 0; level < catalogue.bottlesCount && catalogue.health(level) <= share; ++level)
            candidates.push_back(level);
        // When even level 0 costs more than the share it is placed all the same, so `remaining`
        // can drop below zero.
        const int level = candidates.empty() ? 0
                                             : candidates[static_cast<std::size_t>(engine::Random::Range(
                                                   0, static_cast<int>(candidates.size())))];
        entries.emplace_back(DestructibleObjectType::Bottle, level);
        remaining -= catalogue.health(level);
        --slots;
    }
    // A gift takes a bottle's slot and gives its health back; a line never holds more gifts than slots.
    for (int g = 0; g < gifts; ++g) {
        // Rebuilt for each gift, so a slot that already became a gift is neither drawn again nor
        // refunded twice.
        std::vector<std::size_t> bottles;
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].Type != DestructibleObjectType::Gift) bottles.push_back(i);
        if (bottles.empty()) break;
        const std::size_t slot =
            bottles[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(bottles.size())))];
        // The refund must come before the slot is overwritten, because it needs the bottle's
        // level.
        remaining += catalogue.health(entries[slot].Level);
        entries[slot] = DestructibleObjectData(DestructibleObjectType::Gift, 0);
    }
    RaiseLevels(entries, remaining, fixingRounds, catalogue);
    // Sorting comes after the raising pass, which changes levels. Being stable, it leaves objects
    // of equal level in the order they were drawn.
    std::stable_sort(
        entries.begin(), entries.end(),
        [](const DestructibleObjectData& a, const DestructibleObjectData& b) { return a.CompareTo(b) < 0; });
    return entries;
}

float LinePlanner::RaiseLevels(std::vector<DestructibleObjectData>& entries, float remaining, int rounds,
                               const Catalogue& catalogue) {
    // Each round goes from the last entry to the first and raises an entry by at most one level,
    // so several rounds are needed to lift one entry further. A budget already at or below zero
    // raises nothing.
    for (int round = 0; round < rounds && remaining > 0; ++round)
        for (auto it = entries.rbegin(); it != entries.rend() && remaining > 0; ++it) {
            const int level = it->Level;
            if (catalogue.IsMaxLevel(level)) continue;
            // Swaps the current level's cost for the next one's. With 5 remaining and a step from
            // health 3 to 6 the candidate is 2 and the entry rises; the same step would then give
            // -1 and is passed over. A step that would leave exactly 0 is refused too.
            const float candidate = remaining + catalogue.health(level) - catalogue.health(level + 1);
            if (candidate > 0) {
                it->Level = level + 1;
                remaining = candidate;
            }
        }
    return remaining;
}
