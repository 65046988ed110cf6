#pragma once
// One board cell's content in the profile: a ball of some level or a gift. A negative level is an empty cell.

#include "game/save/ItemType.h"

struct ItemData {
    ItemType Type = ItemType::Ball;
    int Level = -1;

    ItemData() = default;
    ItemData(ItemType type, int level) : Type(type), Level(level) {}

    bool IsNull() const { return Level < 0; }

    template <class S, class F>
    static void Fields(S& s, F&& field) {
        field("Type", s.Type);
        field("Level", s.Level);
    }
};
