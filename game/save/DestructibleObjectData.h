#pragma once
// One breakable object of a generated line: a bottle of some level or a gift. A negative level marks an
// empty slot (a gift already broken, for example).

#include "game/save/DestructibleObjectType.h"

struct DestructibleObjectData {
    DestructibleObjectType Type = DestructibleObjectType::Bottle;
    int Level = -1;

    DestructibleObjectData() = default;
    DestructibleObjectData(DestructibleObjectType type, int level) : Type(type), Level(level) {}

    bool IsNull() const { return Level < 0; }

    /// Orders a line by ascending level, empty slots first; the type plays no part. An absent `other`
    /// (nullptr) or an empty one compares below this object. Sort with `a.CompareTo(b) < 0`.
    int CompareTo(const DestructibleObjectData* other) const;
    int CompareTo(const DestructibleObjectData& other) const { return CompareTo(&other); }

    template <class S, class F>
    static void Fields(S& s, F&& field) {
        field("Type", s.Type);
        field("Level", s.Level);
    }
};
