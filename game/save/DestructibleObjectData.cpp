/*
 * Compares two objects of a line by level.
 */
#include "game/save/DestructibleObjectData.h"

int DestructibleObjectData::CompareTo(const DestructibleObjectData* other) const {
    // Two empty objects give 1 either way round, which a `< 0` sort test reads as a tie.
    if (!other || other->Level < 0) return 1;
    return Level < other->Level ? -1 : (Level > other->Level ? 1 : 0);
}
