#pragma once
// One generated line of a level, its objects in their final order. Kept in the profile so that replaying
// an unfinished level rebuilds the same line.

#include <utility>
#include <vector>

#include "game/save/DestructibleObjectData.h"

struct DestructibleListWrapper {
    std::vector<DestructibleObjectData> GeneratedLine;

    DestructibleListWrapper() = default;
    explicit DestructibleListWrapper(std::vector<DestructibleObjectData> line)
        : GeneratedLine(std::move(line)) {}

    template <class S, class F>
    static void Fields(S& s, F&& field) {
        field("GeneratedLine", s.GeneratedLine);
    }
};
